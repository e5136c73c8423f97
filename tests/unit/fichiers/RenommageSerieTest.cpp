// Renaming and duplicating in series and one file at a time, over a real folder with scripted
// answers: the counter's preparation and what it proposes next, the checks that refuse a
// series before anything changes, the replace question, links and vanished files.
#include "core/fichiers/NomsFichiers.h"
#include "core/fichiers/RenommageSerie.h"
#include "support/FichiersTest.h"
#include "support/PortsScriptes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(NomsDeSerie, CompleteZerosAndNomValide) {
    const struct {
        qint64 nombre;
        int largeur;
        const char* attendu;
    } zeros[] = {{7, 3, "007"}, {1234, 3, "123"}, {0, 2, "00"}, {12, 2, "12"}, {5, 0, ""}};
    for (const auto& c : zeros)
        EXPECT_EQ(CompleteZeros(c.nombre, c.largeur), QString::fromLatin1(c.attendu)) << c.nombre;
    // Tab, "*", "?" and the control character 0x1f are refused; an empty name, a colon and
    // accented letters pass.
    for (const char* refuse : {"a\tb", "a*", "?", "\x1f"})
        EXPECT_FALSE(NomValide(QString::fromLatin1(refuse))) << refuse;
    for (const char* accepte : {"", "a:b", "été 2024", "a.b-c"})
        EXPECT_TRUE(NomValide(QString::fromUtf8(accepte))) << accepte;
}

TEST(NomsDeSerie, CounterPreparation) {
    const struct {
        const char* compteur;
        int nombre;
        const char* texte; // nullptr: refused
        bool elargi;
        bool tient;
    } cas[] = {
        {"*", 12, "01", false, true},    {"*", 5, "1", false, true},
        {"7", 150, "007", true, true},   {"01", 5, "01", false, true},
        {"0095", 12, "0095", false, true}, {"95", 12, "95", false, false},
        {"*", 10, "01", false, true},    {"", 3, nullptr, false, false},
        {"-1", 3, nullptr, false, false}, {"1a", 3, nullptr, false, false},
        {" 5", 3, nullptr, false, false},
    };
    for (const auto& c : cas) {
        const auto pret = prepareCompteur(QString::fromLatin1(c.compteur), c.nombre);
        ASSERT_EQ(pret.has_value(), c.texte != nullptr) << c.compteur;
        if (!pret)
            continue;
        EXPECT_EQ(pret->texte, QString::fromLatin1(c.texte)) << c.compteur;
        // Whatever the case, the width always equals the length of the prepared text.
        EXPECT_EQ(pret->largeur, pret->texte.size());
        EXPECT_EQ(pret->elargi, c.elargi) << c.compteur;
        EXPECT_EQ(serieTient(*pret, c.nombre), c.tient) << c.compteur;
    }
}

TEST(NomsDeSerie, AlreadyInTheSeriesIgnoresCaseAndLooksAtEachOwnExtension) {
    const CompteurSerie compteur = *prepareCompteur("01", 5);
    // None of these matches the series Image01 to Image05. "Image06" is past the last value,
    // "Image3" and "Image003" have the wrong width, and "Imagex1" has no number after the root.
    const QStringList sans = {"a.jpg", "Image06.jpg", "Image3.jpg", "Image003.jpg", "Imagex1.jpg"};
    EXPECT_EQ(nomDejaDansLaSerie("Image", compteur, 5, sans), QString());
    // The match ignores case and accepts any extension, so "iMAGE03.PNG" is reported as it stands.
    EXPECT_EQ(nomDejaDansLaSerie("Image", compteur, 5, sans + QStringList{"iMAGE03.PNG"}), "iMAGE03.PNG");
    // A name without an extension is checked too.
    EXPECT_EQ(nomDejaDansLaSerie("Image", compteur, 5, {"Image05"}), "Image05");
}

TEST(NomsDeSerie, AutoCounter) {
    const struct {
        QStringList noms;
        const char* racine;
        const char* attendu;
    } cas[] = {
        {{"Image007.jpg", "Image012.png"}, "Image", "013"},
        {{"Image012.png", "Imagex.jpg"}, "Image", "013"}, // the last name gives no number
        {{"Image99.jpg"}, "Image", "100"},                 // never cut back to the width
        {{"Image5.jpg", "Image9999999.jpg"}, "Image", "6"}, // too wide for the counter field
        {{"image7.jpg"}, "Image", ""},                     // the root is removed in its own case
        {{"Photo.jpg"}, "Image", ""},
        {{"12.jpg"}, "", "13"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(compteurAuto(c.noms, QString::fromLatin1(c.racine), 6), QString::fromLatin1(c.attendu))
            << c.noms.join(' ').toStdString();
}

// Member order matters: "dossier" is built from "racine.path()", and "renommage" keeps "ports", so
// both must be declared after what they use.
struct Serie : ::testing::Test {
    QTemporaryDir racine;
    QString dossier = racine.path() + "/";
    PortsScriptes ports;
    RenommageSerie renommage{ports};

    QStringList fichiers(int nombre, const QString& prefixe = "f") {
        QStringList noms;
        for (int i = 0; i < nombre; ++i) {
            // Every third file a PNG: each keeps its own extension.
            noms.append(QStringLiteral("%1%2.%3").arg(prefixe).arg(i, 3, 10, QChar(u'0')).arg(i % 3 ? "jpg" : "png"));
            EXPECT_TRUE(ecrisFichier(dossier + noms.last(), "contenu " + QByteArray::number(i)));
        }
        return noms;
    }
    // Only files, sorted by name, so the folder can be compared with an expected list.
    QStringList presents() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }
};

TEST_F(Serie, TwelveFilesRenamedAndDuplicatedFromTheStar) {
    const QStringList noms = fichiers(12);
    // With duplication, the 12 copies Image01 to Image12 are added and the originals stay, giving
    // 24 files. The expected next counter is "14" here and "13" after a plain rename.
    RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "Image", "*", true);
    EXPECT_TRUE(bilan.complet);
    EXPECT_EQ(bilan.faits, 12);
    EXPECT_EQ(bilan.compteurSuivant, "14");
    EXPECT_EQ(presents().size(), 24);
    // Image01 is the copy of f000.png and keeps its PNG extension.
    EXPECT_EQ(lisFichier(dossier + "Image01.png"), "contenu 0");
    EXPECT_EQ(lisFichier(dossier + "Image12.jpg"), "contenu 11");
    EXPECT_EQ(lisFichier(dossier + noms[11]), "contenu 11");

    // The folder is rebuilt with the same 12 names, so "noms" still lists existing files.
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    fichiers(12);
    ports.messages.clear();
    bilan = renommage.serie(dossier, noms, "Image", "*", false);
    EXPECT_TRUE(bilan.complet);
    EXPECT_EQ(bilan.compteurSuivant, "13");
    QStringList attendus;
    for (int i = 1; i <= 12; ++i)
        attendus.append(QStringLiteral("Image%1.%2").arg(i, 2, 10, QChar(u'0')).arg((i - 1) % 3 ? "jpg" : "png"));
    attendus.sort();
    EXPECT_EQ(presents(), attendus);
    EXPECT_EQ(lisFichier(dossier + "Image05.jpg"), "contenu 4");
    // A completed rename posts the single message "L379" under the title "Lumeo" and signals no
    // error.
    EXPECT_EQ(ports.messages, QStringList{"L379"});
    EXPECT_EQ(ports.titre_, "Lumeo");
    EXPECT_TRUE(ports.signales.isEmpty());
}

TEST_F(Serie, ANarrowCounterIsWidenedWithANotice) {
    const QStringList noms = fichiers(150);
    // An empty root with the counter "7" on 150 files needs 3 digits, so the counter is widened
    // and the notice is shown once.
    const RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "", "7", false);
    EXPECT_EQ(ports.avis, QStringList{"L289\rL290"});
    EXPECT_EQ(bilan.compteurSuivant, "157");
    const QStringList apres = presents();
    EXPECT_EQ(apres.size(), 150);
    // f000.png becomes "007.png" and f149.jpg becomes "156.jpg".
    EXPECT_EQ(apres.first(), "007.png");
    EXPECT_EQ(apres.last(), "156.jpg");
    EXPECT_EQ(lisFichier(dossier + "156.jpg"), "contenu 149");
}

// Refused before anything changes: a selected file bears a name of the series, or the last
// value would not fit the width (cut names would repeat).
TEST_F(Serie, RefusedSeriesChangeNothing) {
    const struct {
        const char* compteur;
        const char* signale;
    } cas[] = {{"01", "L295\r[ Image03.jpg ]\rL296"}, {"98", "Le compteur 98 est trop court"}};
    for (const auto& c : cas) {
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        QStringList noms = fichiers(4);
        // Inserting at index 2 makes five selected files, with the series name among them.
        noms.insert(2, "Image03.jpg");
        ASSERT_TRUE(ecrisFichier(dossier + "Image03.jpg", "trois"));
        const QStringList avant = presents();
        ports.signales.clear();
        const RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "Image", c.compteur, false);
        EXPECT_FALSE(bilan.complet);
        EXPECT_EQ(bilan.compteurSuivant, QString());
        // A refused series leaves the folder exactly as it was.
        EXPECT_EQ(presents(), avant) << c.compteur;
        ASSERT_EQ(ports.signales.size(), 1);
        EXPECT_TRUE(ports.signales[0].startsWith(QString::fromUtf8(c.signale))) << qPrintable(ports.signales[0]);
    }
}

TEST_F(Serie, SkipOffersTheSameNameToTheNextFileAndReplacingIsOneStep) {
    const QStringList noms = {"a.jpg", "b.jpg", "c.jpg"};
    for (const QString& nom : noms)
        ASSERT_TRUE(ecrisFichier(dossier + nom, nom.toLatin1()));
    ASSERT_TRUE(ecrisFichier(dossier + "Image1.jpg", "ancien"));
    // a.jpg meets the existing Image1.jpg and is skipped. b.jpg is then offered the same name and
    // replaces it, and c.jpg takes Image2.jpg. a.jpg stays, and the next counter is "3".
    ports.reponses = {Remplacement::Passer, Remplacement::Remplacer};
    const RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "Image", "1", false);
    // Skipping does not advance the counter, so both questions concern Image1.jpg.
    EXPECT_EQ(ports.questions, (QStringList{"Image1.jpg", "Image1.jpg"}));
    EXPECT_TRUE(bilan.complet);
    EXPECT_EQ(bilan.compteurSuivant, "3");
    EXPECT_EQ(presents(), (QStringList{"Image1.jpg", "Image2.jpg", "a.jpg"}));
    EXPECT_EQ(lisFichier(dossier + "Image1.jpg"), "b.jpg");
    EXPECT_EQ(lisFichier(dossier + "Image2.jpg"), "c.jpg");
}

TEST_F(Serie, CancelOrAVanishedFileEndsTheSeriesAndKeepsTheCounter) {
    QStringList noms = fichiers(3);
    // f000.png becomes Image1.png freely. f001.jpg then meets this existing Image2.jpg, and the
    // answer cancels the series after one rename.
    ASSERT_TRUE(ecrisFichier(dossier + "Image2.jpg", "ancien"));
    ports.reponses = {Remplacement::Annuler};
    RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "Image", "1", false);
    EXPECT_FALSE(bilan.complet);
    EXPECT_EQ(bilan.faits, 1);
    EXPECT_EQ(bilan.compteurSuivant, QString());
    EXPECT_EQ(lisFichier(dossier + "Image2.jpg"), "ancien");
    EXPECT_EQ(lisFichier(dossier + "f001.jpg"), "contenu 1");

    // f001.jpg becomes Copie1.jpg, then absent.jpg is missing: the series stops with "L118" when
    // renaming or "L105" when duplicating, so f002.jpg is never reached.
    for (const bool duplication : {false, true}) {
        ports.signales.clear();
        const QStringList disparus = {"f001.jpg", "absent.jpg", "f002.jpg"};
        bilan = renommage.serie(dossier, disparus, "Copie", "1", duplication);
        EXPECT_FALSE(bilan.complet);
        EXPECT_EQ(bilan.compteurSuivant, QString());
        EXPECT_EQ(ports.signales, QStringList{duplication ? "L105" : "L118"});
        EXPECT_TRUE(QFile::exists(dossier + "f002.jpg"));
        if (!duplication) {
            // The rename pass moved f001.jpg away, so it is put back for the duplication pass to
            // find.
            ASSERT_TRUE(QFile::rename(dossier + "Copie1.jpg", dossier + "f001.jpg"));
        }
    }
}

TEST_F(Serie, LinksFollowRenamedFilesOneNoticeEach) {
    const QStringList noms = fichiers(3);
    // Each link line is a name, a tab, then a path. Only "Plage" points into the test folder.
    ports.liens_.remplace({"Ailleurs\t/ailleurs/x.jpg", "Plage\t" + dossier + "f001.jpg"});
    // f000.png becomes Vacances1.png and f001.jpg becomes Vacances2.jpg, so the "Plage" link is
    // rewritten to the new path.
    const RenommageSerie::Bilan bilan = renommage.serie(dossier, noms, "Vacances", "1", false);
    EXPECT_EQ(bilan.liensModifies, 1);
    EXPECT_EQ(ports.liens_.liste().ligne(1), "Plage\t" + dossier + "Vacances2.jpg");
    // The notice gives the link's position in the list, counted from 0.
    EXPECT_EQ(ports.avis, (QStringList{"1 Plage", "1 Accès direct(s) modifié(s)"}));
    // Copies leave the links where they were.
    ports.avis.clear();
    // Duplicating must leave the link on the original and post no notice.
    renommage.serie(dossier, {"Vacances2.jpg"}, "Double", "1", true);
    EXPECT_EQ(ports.liens_.liste().ligne(1), "Plage\t" + dossier + "Vacances2.jpg");
    EXPECT_TRUE(ports.avis.isEmpty());
}

TEST_F(Serie, OneFileRenamedOrDuplicated) {
    ASSERT_TRUE(ecrisFichier(dossier + "photo.jpg", "photo"));
    ASSERT_TRUE(ecrisFichier(dossier + "Photo.jpg", "autre"));
    ASSERT_TRUE(QDir().mkpath(dossier + "dossier.jpg"));

    // Nothing to do: an empty or unchanged name.
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "", false).faits, 0);
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "photo.jpg", true).faits, 0);
    EXPECT_TRUE(ports.questions.isEmpty());

    // Where case matters "Photo.jpg" is another file: asked about, kept on skip.
    ports.reponses = {Remplacement::Passer};
    // The test expects "Photo.jpg" to be a separate file from "photo.jpg", so the replace question
    // is asked and "Passer" leaves it untouched.
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "Photo.jpg", false).faits, 0);
    EXPECT_EQ(ports.questions, QStringList{"Photo.jpg"});
    EXPECT_EQ(lisFichier(dossier + "Photo.jpg"), "autre");

    // A folder in the way: the rename fails, reported with the reason, both kept.
    ports.reponses = {Remplacement::Remplacer};
    // A folder holds the target name, so even "Remplacer" cannot rename. The error "L112" names
    // the source, and the source stays.
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "dossier.jpg", false).faits, 0);
    ASSERT_EQ(ports.signales.size(), 1);
    EXPECT_TRUE(ports.signales[0].startsWith("L112\r[ photo.jpg ]\r")) << qPrintable(ports.signales[0]);
    EXPECT_EQ(lisFichier(dossier + "photo.jpg"), "photo");

    // Duplicated under a free name, then renamed over the other file.
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "copie.jpg", true).faits, 1);
    EXPECT_EQ(lisFichier(dossier + "copie.jpg"), "photo");
    // "ToutRemplacer" lets "photo.jpg" take the other file's name, which removes the lower-case
    // name.
    ports.reponses = {Remplacement::ToutRemplacer};
    EXPECT_EQ(renommage.seul(dossier, "photo.jpg", "Photo.jpg", false).faits, 1);
    EXPECT_EQ(lisFichier(dossier + "Photo.jpg"), "photo");
    EXPECT_FALSE(QFile::exists(dossier + "photo.jpg"));

    // The file vanished while the question was open: nothing is copied.
    ports.signales.clear();
    ports.reponses = {Remplacement::Remplacer};
    // The hook runs while the question is open and deletes the source, so the copy is abandoned
    // with "L105" and copie.jpg keeps its earlier content.
    ports.pendantQuestion = [&] { QFile::remove(dossier + "Photo.jpg"); };
    EXPECT_EQ(renommage.seul(dossier, "Photo.jpg", "copie.jpg", true).faits, 0);
    EXPECT_EQ(ports.signales, QStringList{"L105"});
    EXPECT_EQ(lisFichier(dossier + "copie.jpg"), "photo");
}

TEST_F(Serie, AutoCounterOverTheFolder) {
    for (const char* nom : {"Image007.jpg", "Image012.png", "image020.jpg", "Autre99.jpg"})
        ASSERT_TRUE(ecrisFichier(dossier + nom, "x"));
    // "image020.jpg" differs in case from the root and "Autre99.jpg" has another root, so only 007
    // and 012 count, giving "013". A root with no match gives an empty string.
    EXPECT_EQ(compteurAutoDuDossier(dossier, "Image", 6), "013");
    EXPECT_EQ(compteurAutoDuDossier(dossier, "Rien", 6), QString());
}

} // namespace
