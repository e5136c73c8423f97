// Copy and move batches with scripted answers: the replace question's states, the free-space
// check, links that follow moved files, and faults that must never cost a byte.
#include "core/acces/ListeLiens.h"
#include "core/fichiers/LotCopie.h"
#include "core/shell/NomsOctets.h"
#include "support/FichiersTest.h"
#include "support/Pannes.h"
#include "support/PortsScriptes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

struct Lot : ::testing::Test {
    QTemporaryDir racine;
    QString source = racine.path() + "/source/";
    QString destination = racine.path() + "/destination/";
    PortsScriptes ports;

    void SetUp() override {
        QDir().mkpath(source);
        QDir().mkpath(destination);
    }
    void ecris(const QString& chemin, const QByteArray& contenu) { ASSERT_TRUE(ecrisFichier(chemin, contenu)); }
    QStringList fichiers(int nombre) {
        QStringList noms;
        for (int i = 0; i < nombre; ++i) {
            noms.append(QStringLiteral("f%1.jpg").arg(i));
            ecris(source + noms.last(), "source " + QByteArray::number(i));
        }
        return noms;
    }
};

TEST_F(Lot, SkipAsksAgainAndReplaceAllAsksNoMore) {
    const QStringList noms = fichiers(10);
    for (int i : {2, 5, 8})
        ecris(destination + noms[i], "ancien");
    ports.reponses = {Remplacement::Passer, Remplacement::ToutRemplacer};
    const LotCopie::Bilan bilan = LotCopie(ports, false).execute(source, noms, destination);
    EXPECT_EQ(ports.questions, (QStringList{"f2.jpg", "f5.jpg"}));
    EXPECT_TRUE(bilan.complet);
    EXPECT_EQ(bilan.faits, 9);
    EXPECT_EQ(lisFichier(destination + "f2.jpg"), "ancien");
    EXPECT_EQ(lisFichier(destination + "f5.jpg"), "source 5");
    EXPECT_EQ(lisFichier(destination + "f8.jpg"), "source 8");
    EXPECT_EQ(ports.messages, (QStringList{"L313", "L314"}));
    EXPECT_EQ(ports.titre_, QStringLiteral("Lumeo"));
    // The copies keep their source's date.
    EXPECT_EQ(QFileInfo(destination + "f0.jpg").lastModified(), QFileInfo(source + "f0.jpg").lastModified());
}

TEST_F(Lot, CancelEndsTheBatchAndSaysNothingOfItsEnd) {
    const QStringList noms = fichiers(3);
    ecris(destination + "f1.jpg", "ancien");
    ports.reponses = {Remplacement::Annuler};
    const LotCopie::Bilan bilan = LotCopie(ports, false).execute(source, noms, destination);
    EXPECT_FALSE(bilan.complet);
    EXPECT_TRUE(QFileInfo::exists(destination + "f0.jpg"));
    EXPECT_FALSE(QFileInfo::exists(destination + "f2.jpg"));
    EXPECT_EQ(lisFichier(destination + "f1.jpg"), "ancien");
    EXPECT_FALSE(ports.messages.contains("L314"));
}

TEST_F(Lot, FreeSpaceOfExactlyTheSourcePassesOneByteMoreFails) {
    const QStringList noms = fichiers(1);
    const qint64 taille = QFileInfo(source + noms[0]).size();
    const struct {
        qint64 libre;
        bool desactive;
        bool copie;
    } cas[] = {{taille, false, true}, {taille - 1, false, false}, {-1, false, false}, {-1, true, true}};
    for (const auto& c : cas) {
        QFile::remove(destination + noms[0]);
        ports.libre = c.libre;
        ports.desactive = c.desactive;
        ports.signales.clear();
        LotCopie(ports, false).execute(source, noms, destination);
        EXPECT_EQ(QFileInfo::exists(destination + noms[0]), c.copie) << c.libre;
        EXPECT_EQ(ports.signales, c.copie ? QStringList() : QStringList{"L68 " + source + noms[0]})
            << c.libre;
    }
}

TEST_F(Lot, MoveRetargetsLinksAndCountsThem) {
    const QStringList noms = fichiers(3);
    ports.liens_.remplace({"a\t" + source + "F0.JPG", "b\t" + source + "f2.jpg", "c\t/ailleurs/"});
    const LotCopie::Bilan bilan = LotCopie(ports, true).execute(source, noms, destination);
    EXPECT_TRUE(bilan.complet);
    for (const QString& nom : noms) {
        EXPECT_FALSE(QFileInfo::exists(source + nom));
        EXPECT_TRUE(QFileInfo::exists(destination + nom));
    }
    EXPECT_EQ(ports.liens_.liste().ligne(0), "a\t" + destination + "f0.jpg");
    EXPECT_EQ(ports.liens_.liste().ligne(1), "b\t" + destination + "f2.jpg");
    EXPECT_EQ(ports.avis, QStringList{"2 Accès direct(s) modifié(s)"});
    EXPECT_EQ(ports.messages.last(), QStringLiteral("L316"));
}

// A source that cannot be deleted: both files stay, the user is told, the link still follows.
TEST_F(Lot, MoveWhoseSourceCannotBeDeletedKeepsBoth) {
    const QStringList noms = fichiers(2);
    ports.liens_.remplace({"a\t" + source + "f0.jpg"});
    DossierVerrouille verrou(source);
    if (!verrou.actif())
        GTEST_SKIP() << qPrintable(verrou.raison());
    const LotCopie::Bilan bilan = LotCopie(ports, true).execute(source, noms, destination);
    EXPECT_TRUE(bilan.complet);
    for (const QString& nom : noms) {
        EXPECT_EQ(lisFichier(source + nom), lisFichier(destination + nom));
        EXPECT_FALSE(lisFichier(source + nom).isEmpty());
    }
    EXPECT_EQ(ports.signales, (QStringList{"L72\r" + source + "f0.jpg", "L72\r" + source + "f1.jpg"}));
    EXPECT_EQ(ports.liens_.liste().ligne(0), "a\t" + destination + "f0.jpg");
}

// Faults in the middle of a batch: nothing existing loses a byte, no partial file is left, and
// the failure names the file.
TEST_F(Lot, FaultsLoseNoByte) {
    const QByteArray gros(256 * 1024, 'g');
    ecris(source + "a.jpg", gros);
    ecris(source + "b.jpg", "b");
    ecris(destination + "a.jpg", "ancien a");
    const QStringList noms{"a.jpg", "b.jpg"};
    ports.reponses = {Remplacement::ToutRemplacer};
    {
        DisquePlein plein(64 * 1024);
        const LotCopie::Bilan bilan = LotCopie(ports, false).execute(source, noms, destination);
        EXPECT_FALSE(bilan.complet);
    }
    EXPECT_EQ(lisFichier(destination + "a.jpg"), "ancien a");
    EXPECT_EQ(QDir(destination).entryList(QDir::Files), QStringList{"a.jpg"});
    ASSERT_EQ(ports.signales.size(), 1);
    EXPECT_TRUE(ports.signales[0].contains(source + "a.jpg")) << qPrintable(ports.signales[0]);

    // A move into a folder that cannot be written: the source and the old target stay whole.
    {
        DossierVerrouille verrou(destination);
        if (verrou.actif()) {
            ports.signales.clear();
            ports.reponses = {Remplacement::ToutRemplacer};
            EXPECT_FALSE(LotCopie(ports, true).execute(source, noms, destination).complet);
            EXPECT_EQ(lisFichier(source + "a.jpg"), gros);
            EXPECT_EQ(lisFichier(destination + "a.jpg"), "ancien a");
            EXPECT_EQ(ports.signales.size(), 1);
        }
    }

    // The second source vanishes while the first question is open.
    ports.signales.clear();
    ports.reponses = {Remplacement::Remplacer};
    ports.pendantQuestion = [&] { QFile::remove(source + "b.jpg"); };
    EXPECT_FALSE(LotCopie(ports, true).execute(source, noms, destination).complet);
    EXPECT_EQ(lisFichier(destination + "a.jpg"), gros);
    EXPECT_FALSE(QFileInfo::exists(source + "a.jpg"));
    EXPECT_EQ(ports.signales, QStringList{"L69"});
}

// A destination that is the source folder under another name: nothing is copied over itself,
// and a move deletes nothing.
TEST_F(Lot, SameFileByAnotherPathIsLeftAlone) {
    const QStringList noms = fichiers(2);
    ASSERT_TRUE(QFile::link(source, racine.path() + "/lien"));
    LotCopie(ports, true).execute(source, noms, racine.path() + "/lien/");
    EXPECT_EQ(lisFichier(source + "f0.jpg"), "source 0");
    EXPECT_TRUE(ports.questions.isEmpty());
}

// A target whose name is a link to the source itself: a move would lose the file, a copy would
// write it over itself. Nothing is done, the user is told why, and the batch does not claim
// it ended.
TEST_F(Lot, TargetThatIsALinkToItsSourceIsToldAndNotDone) {
    const QStringList noms = fichiers(2);
    ASSERT_TRUE(QFile::link(source + "f0.jpg", destination + "f0.jpg"));
    for (const bool deplacement : {true, false}) {
        ports.signales.clear();
        ports.messages.clear();
        const LotCopie::Bilan bilan = LotCopie(ports, deplacement).execute(source, noms, destination);
        EXPECT_FALSE(bilan.complet) << deplacement;
        EXPECT_EQ(bilan.faits, 0) << deplacement;
        EXPECT_EQ(lisFichier(source + "f0.jpg"), "source 0");
        EXPECT_TRUE(QFileInfo(destination + "f0.jpg").isSymLink());
        ASSERT_EQ(ports.signales.size(), 1) << deplacement;
        EXPECT_TRUE(ports.signales[0].contains(destination + "f0.jpg")) << qPrintable(ports.signales[0]);
        EXPECT_TRUE(ports.signales[0].contains(QStringLiteral("même fichier"))) << qPrintable(ports.signales[0]);
        EXPECT_FALSE(ports.messages.contains(deplacement ? "L316" : "L314")) << deplacement;
    }
    EXPECT_TRUE(ports.questions.isEmpty());
}

// A name that was free when the batch looked, taken by another program before the copy: the
// copy fails, saying so, and the newcomer keeps its bytes.
struct PortsArrivee : PortsScriptes {
    std::function<void(const QString&)> avantCopie; // just before the copy, after the question
    qint64 espaceLibre(const QString& cible) override {
        if (avantCopie)
            avantCopie(cible);
        return libre;
    }
};

TEST_F(Lot, NameTakenAfterTheBatchLookedIsNeverReplaced) {
    const QStringList noms = fichiers(1);
    PortsArrivee arrivee;
    arrivee.avantCopie = [](const QString& cible) { ecrisFichier(cible, "nouveau venu"); };
    EXPECT_FALSE(LotCopie(arrivee, false).execute(source, noms, destination).complet);
    EXPECT_EQ(lisFichier(destination + "f0.jpg"), "nouveau venu");
    ASSERT_EQ(arrivee.signales.size(), 1);
    EXPECT_TRUE(arrivee.signales[0].contains("apparu entre-temps")) << qPrintable(arrivee.signales[0]);

    // A move that copies because the file system cannot rename the file (here its folder is
    // locked; another volume does the same): the newcomer stays, and so does the source.
    QFile::remove(destination + "f0.jpg");
    arrivee.signales.clear();
    DossierVerrouille verrou(source);
    if (!verrou.actif())
        GTEST_SKIP() << qPrintable(verrou.raison());
    EXPECT_FALSE(LotCopie(arrivee, true).execute(source, noms, destination).complet);
    EXPECT_EQ(lisFichier(destination + "f0.jpg"), "nouveau venu");
    EXPECT_EQ(lisFichier(source + "f0.jpg"), "source 0");
    ASSERT_EQ(arrivee.signales.size(), 1);
    EXPECT_TRUE(arrivee.signales[0].contains("apparu entre-temps")) << qPrintable(arrivee.signales[0]);
}

// Names that are not UTF-8 (an old archive's Latin-1): the free-space and existence checks look
// at the very files, so a copy and a move from or into such a name succeed, and take the file
// itself, not the one whose name Qt would have made of it.
TEST_F(Lot, LatinOneSourceOrDestinationIsCopiedAndMoved) {
    struct PortsDisque : PortsScriptes {
        qint64 espaceLibre(const QString& cible) override { return fichiers::espaceLibre(cible); }
    } disque;
    const QString latin = nomDepuisOctets("caf\xe9.jpg");
    const QString dossierLatin = nomDepuisOctets(QFile::encodeName(racine.path()) + "/\xe9t\xe9/");
    ASSERT_EQ(::mkdir(octetsDuNom(dossierLatin).constData(), 0755), 0);
    ecris(source + latin, "latin");
    ecris(source + nomDepuisOctets("caf\xef\xbf\xbd.jpg"), "jumeau");
    ecris(source + "plain.jpg", "plain");
    const struct {
        QString nom;
        QString vers;
    } cas[] = {{latin, destination}, {"plain.jpg", dossierLatin}};
    for (const auto& c : cas) {
        const QByteArray contenu = lisFichier(source + c.nom);
        for (const bool deplacement : {false, true}) {
            disque.signales.clear();
            disque.reponses = {Remplacement::Remplacer};
            EXPECT_TRUE(LotCopie(disque, deplacement).execute(source, {c.nom}, c.vers).complet);
            EXPECT_EQ(disque.signales, QStringList()) << deplacement;
            EXPECT_EQ(lisFichier(c.vers + c.nom), contenu) << deplacement;
            EXPECT_EQ(fichiers::nomPris(source + c.nom), !deplacement);
        }
    }
    EXPECT_EQ(lisFichier(source + nomDepuisOctets("caf\xef\xbf\xbd.jpg")), "jumeau");
}

} // namespace
