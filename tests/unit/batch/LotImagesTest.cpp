// A run of pictures on several threads with scripted answers: what a person sees stays in list
// order, a failure leaves nothing after it and nothing half-written, a name taken meanwhile is
// never replaced unasked.
#include "core/batch/LotImages.h"
#include "core/batch/NomsLot.h"
#include "core/batch/SortiesProvisoires.h"
#include "core/browse/ListeFichiers.h"
#include "core/fichiers/NomsFichiers.h"
#include "support/FichiersTest.h"
#include "support/PortsScriptes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds the pictures of the early entries until the run waits on them with nothing else under
// way, so that every later picture already started is made first, whatever the threads' pace.
class Retenue {
public:
    // A picture starts or ends (any thread).
    void debut() {
        const std::lock_guard verrou(mutex_);
        ++actifs_;
    }
    void fin() {
        const std::lock_guard verrou(mutex_);
        --actifs_;
    }
    // Waits, on the picture's thread, until the run lets the held pictures go.
    void retiens() {
        std::unique_lock verrou(mutex_);
        const int tour = tour_;
        ++retenus_;
        libere_.wait(verrou, [&] { return tour_ != tour; });
        --retenus_;
    }
    // The run waits (on its own thread): the held pictures go once they alone are under way.
    void lotAttend() {
        const std::lock_guard verrou(mutex_);
        if (retenus_ > 0 && retenus_ == actifs_) {
            ++tour_;
            libere_.notify_all();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable libere_;
    int actifs_ = 0, retenus_ = 0, tour_ = 0;
};

struct PortsLotScriptes : PortsLot {
    bool arret = false;
    QList<int> vus;
    std::function<void(int)> pendant; // runs when an entry starts
    Retenue retenue;
    // The last call was arretDemande: the run asks it twice in a row (with no entry started
    // between) only while it waits on the pictures under way.
    bool attenteEnVue = false;
    bool arretDemande() override {
        if (attenteEnVue)
            retenue.lotAttend();
        attenteEnVue = true;
        return arret;
    }
    void enCours(int index) override {
        attenteEnVue = false;
        vus.append(index);
        if (pendant)
            pendant(index);
    }
};

struct Run : ::testing::Test {
    QTemporaryDir racine;
    QString dossier = racine.path() + "/";
    PortsScriptes questions;
    PortsLotScriptes ports;
    QStringList echouent; // sources whose picture cannot be made
    // "Converts" by writing the source's bytes after a marker; the early entries are held
    // until the run waits on them, so that the later ones started meanwhile finish first.
    LotImages::Travail travail = [this](const QString& source, const QString& fichier) {
        if (echouent.contains(QFileInfo(source).fileName()))
            return source + QStringLiteral(" : illisible");
        ports.retenue.debut();
        if (QFileInfo(source).fileName() < QStringLiteral("c"))
            ports.retenue.retiens();
        const bool ecrit = ecrisFichier(fichier, "converti " + lisFichier(source));
        ports.retenue.fin();
        return ecrit ? QString() : QStringLiteral("écriture");
    };

    QList<LotImages::Entree> entrees(const QStringList& noms) {
        for (const QString& nom : noms)
            if (!QFile::exists(dossier + nom)) {
                EXPECT_TRUE(ecrisFichier(dossier + nom, nom.toLatin1()));
            }
        return entreesConversion(dossier, noms, dossier + "sortie/", {}, "jpg");
    }
    QStringList sorties() const { return QDir(dossier + "sortie").entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    void SetUp() override { QDir().mkpath(dossier + "sortie"); }
};

TEST_F(Run, EveryOutputInOrderAndNoHiddenFileLeft) {
    const LotImages::Bilan bilan =
        LotImages(questions, ports, 2).execute(entrees({"a.png", "b.bmp", "c.gif", "d.tga", "e.pcx"}), false, travail);
    EXPECT_FALSE(bilan.echec || bilan.arrete || bilan.annule);
    EXPECT_EQ(bilan.traites, 5);
    EXPECT_EQ(bilan.sourcesEcrites.size(), 5);
    EXPECT_EQ(bilan.sourcesEcrites.first(), dossier + "a.png");
    EXPECT_EQ(sorties(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(lisFichier(dossier + "sortie/c.jpg"), "converti c.gif");
    EXPECT_EQ(ports.vus, (QList<int>{0, 1, 2, 3, 4}));
}

// The second entry fails while the third may already be made: the first stays, nothing
// appears after the failure, no hidden file remains, and the fourth's replace question never
// comes.
TEST_F(Run, AFailureEndsTheRunAndNothingAppearsAfterIt) {
    echouent = {"b.bmp"};
    for (int travaux : {1, 2, 4}) {
        QDir(dossier + "sortie").removeRecursively();
        QDir().mkpath(dossier + "sortie");
        ASSERT_TRUE(ecrisFichier(dossier + "sortie/d.jpg", "ancien"));
        questions.signales.clear();
        const LotImages::Bilan bilan =
            LotImages(questions, ports, travaux).execute(entrees({"a.png", "b.bmp", "c.gif", "d.gif"}), false, travail);
        EXPECT_TRUE(bilan.echec) << travaux;
        EXPECT_EQ(sorties(), (QStringList{"a.jpg", "d.jpg"})) << travaux;
        EXPECT_TRUE(questions.questions.isEmpty()) << travaux;
        EXPECT_EQ(bilan.sourcesEcrites, QStringList{dossier + "a.png"});
        EXPECT_EQ(questions.signales, QStringList{"L197\r" + dossier + "b.bmp : illisible"});
    }
}

// The command line's way: each failure reported in list order, the others written.
TEST_F(Run, WithoutStoppingEveryFailureIsReportedInOrder) {
    echouent = {"a.png", "c.png"};
    const LotImages::Bilan bilan =
        LotImages(questions, ports, 2, false).execute(entrees({"a.png", "b.png", "c.png", "d.png"}), false, travail);
    EXPECT_FALSE(bilan.echec);
    EXPECT_EQ(bilan.echecs, 2);
    EXPECT_EQ(sorties(), (QStringList{"b.jpg", "d.jpg"}));
    EXPECT_EQ(questions.signales, (QStringList{"L197\r" + dossier + "a.png : illisible", "L197\r" + dossier + "c.png : illisible"}));
}

TEST_F(Run, ReplaceAllOnceSkipOneAndOutputsStillUnderWayCountAsTaken) {
    const QList<LotImages::Entree> liste = entrees({"a.png", "b.png", "c.png", "d.png"});
    for (const char* nom : {"a.jpg", "b.jpg", "d.jpg"})
        ASSERT_TRUE(ecrisFichier(dossier + "sortie/" + nom, "ancien"));
    questions.reponses = {Remplacement::Passer, Remplacement::ToutRemplacer};
    LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(liste, false, travail);
    EXPECT_EQ(questions.questions, (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(bilan.traites, 4);
    EXPECT_EQ(lisFichier(dossier + "sortie/a.jpg"), "ancien");
    EXPECT_EQ(lisFichier(dossier + "sortie/d.jpg"), "converti d.png");

    // a.png and a.gif both make a.jpg: the second is asked about the first's output.
    QDir(dossier + "sortie").removeRecursively();
    QDir().mkpath(dossier + "sortie");
    questions.questions.clear();
    questions.reponses = {Remplacement::Passer};
    bilan = LotImages(questions, ports, 2).execute(entrees({"a.png", "a.gif"}), false, travail);
    EXPECT_EQ(questions.questions, QStringList{"a.jpg"});
    EXPECT_EQ(lisFichier(dossier + "sortie/a.jpg"), "converti a.png");

    // Forced: no question, the existing output replaced.
    questions.questions.clear();
    bilan = LotImages(questions, ports, 2).execute(entrees({"a.gif"}), true, travail);
    EXPECT_TRUE(questions.questions.isEmpty());
    EXPECT_EQ(lisFichier(dossier + "sortie/a.jpg"), "converti a.gif");
}

TEST_F(Run, CancelAndStopEndTheRunWithWhatWasWritten) {
    ASSERT_TRUE(ecrisFichier(dossier + "sortie/b.jpg", "ancien"));
    questions.reponses = {Remplacement::Annuler};
    LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(entrees({"a.png", "b.png", "c.png"}), false, travail);
    EXPECT_TRUE(bilan.annule);
    EXPECT_EQ(sorties(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(lisFichier(dossier + "sortie/b.jpg"), "ancien");

    QDir(dossier + "sortie").removeRecursively();
    QDir().mkpath(dossier + "sortie");
    ports.pendant = [this](int index) { ports.arret = index == 1; };
    bilan = LotImages(questions, ports, 2).execute(entrees({"a.png", "b.png", "c.png"}), false, travail);
    EXPECT_TRUE(bilan.arrete);
    EXPECT_EQ(sorties(), (QStringList{"a.jpg", "b.jpg"}));
}

// A name taken by someone else while its picture was being made is kept; an entry that reads
// what an earlier one writes reads the new file.
TEST_F(Run, ANameTakenMeanwhileIsKeptAndAWrittenSourceIsReadAfterItsWrite) {
    const LotImages::Travail prendLaPlace = [&](const QString& source, const QString& fichier) {
        ecrisFichier(dossier + "sortie/a.jpg", "arrivé entre-temps");
        return travail(source, fichier);
    };
    const LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(entrees({"a.png"}), false, prendLaPlace);
    EXPECT_TRUE(bilan.echec);
    EXPECT_EQ(lisFichier(dossier + "sortie/a.jpg"), "arrivé entre-temps");
    EXPECT_EQ(sorties(), QStringList{"a.jpg"});

    ASSERT_TRUE(ecrisFichier(dossier + "x.png", "x"));
    const QList<LotImages::Entree> chaine = {{dossier + "x.png", dossier + "y.jpg"}, {dossier + "y.jpg", dossier + "z.jpg"}};
    LotImages(questions, ports, 2).execute(chaine, false, travail);
    EXPECT_EQ(lisFichier(dossier + "z.jpg"), "converti converti x");
}

// a.png and a.jpg converted to JPEG in their own folder: a.png's output would replace a.jpg
// before a.jpg is read. The run is refused before anything is written, whatever the replace
// choice; a source that is its own output (converted in place) is no such case.
TEST_F(Run, ALaterSourceThatAnEarlierOutputWouldReplaceIsRefusedBeforeAnyWrite) {
    ASSERT_TRUE(ecrisFichier(dossier + "a.png", "png"));
    ASSERT_TRUE(ecrisFichier(dossier + "a.jpg", "photo"));
    ASSERT_TRUE(QFile::link(dossier + "a.jpg", dossier + "lien.jpg"));
    const QList<QList<LotImages::Entree>> refusees = {
        entreesConversion(dossier, {"a.png", "a.jpg"}, dossier, {}, "jpg"),
        // The same file under another name: the output of a.png is lien.jpg, which is a.jpg.
        {{dossier + "a.png", dossier + "lien.jpg"}, {dossier + "a.jpg", dossier + "b.jpg"}},
        // Through a path written otherwise.
        {{dossier + "a.png", dossier + "sortie/../a.jpg"}, {dossier + "a.jpg", dossier + "b.jpg"}},
    };
    for (bool force : {true, false})
        for (const auto& liste : refusees) {
            questions.signales.clear();
            const LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(liste, force, travail);
            EXPECT_TRUE(bilan.echec);
            EXPECT_EQ(bilan.traites, 0);
            ASSERT_EQ(questions.signales.size(), 1);
            EXPECT_TRUE(questions.signales.first().contains(dossier + "a.jpg")) << qPrintable(questions.signales.first());
            EXPECT_EQ(lisFichier(dossier + "a.jpg"), "photo");
            EXPECT_FALSE(QFile::exists(dossier + "b.jpg"));
            EXPECT_TRUE(questions.questions.isEmpty());
        }

    // In place: each source is its own output, which stays; only the others may go afterwards.
    ASSERT_TRUE(ecrisFichier(dossier + "b.jpg", "b"));
    const LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(
        entreesConversion(dossier, {"a.jpg", "b.jpg"}, dossier, {}, "jpg"), true, travail);
    EXPECT_FALSE(bilan.echec);
    EXPECT_EQ(lisFichier(dossier + "b.jpg"), "converti b");
    EXPECT_EQ(bilan.sourcesEcrites.size(), 2);
    EXPECT_TRUE(bilan.sourcesSupprimables.isEmpty()) << qPrintable(bilan.sourcesSupprimables.join(' '));

    const LotImages::Bilan ailleurs = LotImages(questions, ports, 2).execute(
        entreesConversion(dossier, {"b.jpg", "a.png"}, dossier + "sortie/", {}, "jpg"), true, travail);
    EXPECT_EQ(ailleurs.sourcesSupprimables, (QStringList{dossier + "b.jpg", dossier + "a.png"}));
}

// Hidden outputs: a short name whatever the target's length, the target's permissions kept
// when it is replaced, and what a run ended by a signal left behind removed by the next run
// and never listed, while those of a run still going on stay.
TEST_F(Run, HiddenOutputsAreShortAndWhatADeadRunLeftGoes) {
    const QString longNom = QString(246, u'n') + ".png"; // 250 bytes, the output too
    ASSERT_TRUE(ecrisFichier(dossier + longNom, "long"));
    ASSERT_TRUE(ecrisFichier(dossier + "sortie/ro.jpg", "ancien"));
    ASSERT_EQ(chmod(QFile::encodeName(dossier + "sortie/ro.jpg").constData(), 0440), 0);

    const pid_t mort = fork();
    if (mort == 0)
        _exit(0);
    ASSERT_GT(mort, 0);
    waitpid(mort, nullptr, 0);
    const QString abandonnee = QStringLiteral(".lumeo-%1-abcd1234.jpg").arg(mort);
    const QString ecritureAbandonnee = "." + abandonnee + ".Xy12Zq"; // the writer's own temporary
    const QString vivante = QStringLiteral(".lumeo-%1-abcd1234.jpg").arg(getpid());
    ASSERT_TRUE(ecrisFichier(dossier + "sortie/" + abandonnee, "moitié"));
    ASSERT_TRUE(ecrisFichier(dossier + "sortie/" + ecritureAbandonnee, "moitié"));
    ASSERT_TRUE(ecrisFichier(dossier + "sortie/" + vivante, "en cours"));
    EXPECT_TRUE(estSortieProvisoire(abandonnee));
    EXPECT_TRUE(estSortieProvisoire(ecritureAbandonnee));
    for (const char* autre : {".lumeo-x-abcd1234.jpg", ".lumeo-12-abc.jpg", ".photo.jpg", "lumeo-12-abcd1234.jpg",
                              "..lumeo-12-abcd1234.jpg"})
        EXPECT_FALSE(estSortieProvisoire(QString::fromLatin1(autre))) << autre;
    EXPECT_EQ(fichiersDuDossier(dossier + "sortie", Masque("*.jpg")), (QStringList{"ro.jpg"}));

    QStringList provisoires;
    const LotImages::Bilan bilan = LotImages(questions, ports, 2).execute(
        {{dossier + longNom, dossier + "sortie/" + nomSansExtension(longNom) + ".jpg"},
         {dossier + longNom, dossier + "sortie/ro.jpg"}},
        true, [&](const QString& source, const QString& fichier) {
            provisoires.append(QFileInfo(fichier).fileName());
            return travail(source, fichier);
        });
    EXPECT_FALSE(bilan.echec) << qPrintable(questions.signales.join('\n'));
    for (const QString& nom : provisoires) {
        EXPECT_TRUE(estSortieProvisoire(nom)) << qPrintable(nom);
        EXPECT_LT(nom.size(), 40);
    }
    EXPECT_EQ(lisFichier(dossier + "sortie/ro.jpg"), "converti long");
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(dossier + "sortie/ro.jpg").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0440u);
    EXPECT_EQ(sorties(), (QStringList{vivante, nomSansExtension(longNom) + ".jpg", "ro.jpg"}));
}

TEST(NomsLot, FormatsExtensionsAndNames) {
    EXPECT_EQ(extensionFormat("JPG", "jpeg", "tif"), "jpeg");
    EXPECT_EQ(extensionFormat("TIF", "jpg", "tiff"), "tiff");
    EXPECT_EQ(extensionFormat("TGA", "jpg", "tif"), "tga");
    EXPECT_EQ(extensionFormat("GIF", "jpg", "tif"), "");
    for (const char* tapee : {"photo.jpg", "a.JPEG", "b.tiff", "c.Pcx", "d.bmp2"})
        EXPECT_TRUE(extensionTapee(tapee)) << tapee;
    for (const char* libre : {"photo", "vacances.2024", "x.gif", "bmp"})
        EXPECT_FALSE(extensionTapee(libre)) << libre;

    const QStringList noms = {"a.bmp", "b.c.gif", "sans"};
    const auto cibles = [&](const NommageLot& n) {
        QStringList c;
        for (const auto& e : entreesConversion("/s/", noms, "/d/", n, "jpeg"))
            c.append(e.cible);
        return c;
    };
    EXPECT_EQ(cibles({}), (QStringList{"/d/a.jpeg", "/d/b.c.jpeg", "/d/sans.jpeg"}));
    EXPECT_EQ(cibles({NommageLot::Serie, {}, "Vac", 9, 2}), (QStringList{"/d/Vac09.jpeg", "/d/Vac10.jpeg", "/d/Vac11.jpeg"}));
    EXPECT_EQ(cibles({NommageLot::NomSeul, "un", {}, 1, 1}).first(), "/d/un.jpeg");

    int refuse = 0;
    auto m = entreesMiniatures("/s/", {"vue.jpg", "mer.png"}, "/d/", "_m", false, true, "jpg", refuse);
    EXPECT_EQ(refuse, -1);
    EXPECT_EQ(m[0].cible, "/d/vue_m.jpg");
    m = entreesMiniatures("/s/", {"vue.jpg"}, "/d/", "p-", true, true, "png", refuse);
    EXPECT_EQ(m[0].cible, "/d/p-vuep-.png");
    m = entreesMiniatures("/s/", {"vue.jpg", "mer.png"}, "/d/", "*", true, false, "jpg", refuse);
    EXPECT_EQ(refuse, 0);
    EXPECT_TRUE(m.isEmpty());
}

} // namespace
