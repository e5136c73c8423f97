// Copy and move through the main window: the destination chooser, the replace question with
// its pictures and fields, renaming the existing file out of the way, and links after a move.
#include "core/acces/ListeLiens.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/acces/CommandesAcces.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Copy fixture on top of the photo program: it adds a destination folder named cible under the
// test root and a handle on the dialog whose object name is TRemplace.
struct Copie : ProgrammeSurPhotos {
    QString cible;
    Copie() {
        // The folder is created at construction, so it exists before any test makes the
        // destination chooser answer it.
        cible = t.racine.path() + "/cible";
        QDir().mkpath(cible);
    }
    Dialogue remplace{t, "TRemplace"};
    // The destination chooser answers the target folder.
    void choisitCible() { t.fichiers.reponsesDestination = {cible + "/"}; }
    // Text of a TRemplace label, found by its object name; the tests use it to read the sizes and
    // the path that the question shows.
    QString champRemplace(const char* nom) const { return remplace.dans<QLabel>(nom)->text(); }
};

} // namespace

class CopieTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Copying into the folder the file already sits in: the chooser is still asked (its title is
    // checked), but no file is added, no question is posed and the status line "Ms" keeps its
    // text.
    void copierVersLeDossierCourantNeFaitRien() {
        Copie c;
        QVERIFY(imaging::writeImage(c.chemin("a.png"), degrade(30, 20), {}).isEmpty());
        c.demarre();
        c.selectionne({"a.png"});
        // The status text is read before the click so that the last comparison can show the copy
        // left it unchanged.
        const QString message = c.champ("Ms");
        // The chooser answers the current folder itself, with the trailing slash that choisitCible
        // also gives.
        c.t.fichiers.reponsesDestination = {c.dossier + "/"};
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("CopieFic"), Qt::LeftButton);
        QCOMPARE(c.t.fichiers.destinations.first().titre, c.m->Libelle(93));
        QCOMPARE(QDir(c.dossier).entryList(QDir::Files), QStringList{"a.png"});
        QVERIFY(c.t.invite.posees.isEmpty());
        QCOMPARE(c.champ("Ms"), message);
    }

    // One file: replace, rename, cancel and help only, both pictures shown, the fields of the
    // existing file in maroon where they differ.
    void unFichierMontreLesDeuxImages() {
        Copie c;
        // The source is 30x20 and the existing target is 60x40, so the size fields differ and the
        // existing one must be styled maroon.
        QVERIFY(imaging::writeImage(c.chemin("a.png"), degrade(30, 20), {}).isEmpty());
        QVERIFY(imaging::writeImage(c.cible + "/a.png", degrade(60, 40), {}).isEmpty());
        c.demarre();
        c.selectionne({"a.png"});
        c.choisitCible();
        c.t.fichiers.remplacementReel = true;
        // vu proves the handler ran; without it, a question that never opened would still let the
        // test pass.
        bool vu = false;
        c.quand("TRemplace", [&] {
            vu = true;
            // With a single file, the replace-all, skip and cMontrer buttons are disabled; only
            // the per-file choices stay enabled.
            QVERIFY(!c.remplace.dans<QPushButton>("btToutRemplacer")->isEnabled());
            QVERIFY(!c.remplace.dans<QPushButton>("btPasser")->isEnabled());
            QVERIFY(!c.remplace.dans<QPushButton>("cMontrer")->isEnabled());
            QVERIFY(c.remplace.dans<QPushButton>("Renommer")->isEnabled());
            auto* gauche = c.remplace.dans<QLabel>("Cimage");
            QVERIFY(!gauche->pixmap().isNull());
            // cTaille describes the copied file and Taille the existing one, each with a leading
            // space.
            QCOMPARE(c.champRemplace("cTaille"), QStringLiteral(" 30x20"));
            QCOMPARE(c.champRemplace("Taille"), QStringLiteral(" 60x40"));
            QCOMPARE(c.champRemplace("Destination"), c.cible + "/a.png");
            QVERIFY(c.remplace.dans<QLabel>("Taille")->styleSheet().contains("maroon"));
            // The time field may take either colour, so both are accepted.
            QVERIFY(c.remplace.dans<QLabel>("Heure")->styleSheet().contains("maroon") ||
                    c.remplace.dans<QLabel>("Heure")->styleSheet().contains("navy"));
            c.remplace.clique("BtRemplacer");
        });
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("CopieFic"), Qt::LeftButton);
        QVERIFY(vu);
        // One replace question was recorded, counting one file.
        QCOMPARE(c.t.fichiers.remplacements.first().nombre, 1);
        // After the replace, the target holds exactly the source's bytes.
        QCOMPARE(lisFichier(c.cible + "/a.png"), lisFichier(c.chemin("a.png")));
        QCOMPARE(c.champ("Ms"), c.m->Libelle(314));
    }

    // The existing file renamed out of the way from the real question, the rename dialog
    // answering: the question closes with replace, and nothing is destroyed; a taken name keeps
    // the question open.
    void renommerLExistantNeDetruitRien() {
        Copie c;
        QVERIFY(ecrisFichier(c.chemin("a.jpg"), "nouveau"));
        QVERIFY(ecrisFichier(c.cible + "/a.jpg", "ancien"));
        QVERIFY(ecrisFichier(c.cible + "/pris.jpg", "pris"));
        c.demarre();
        c.selectionne({"a.jpg"});
        c.choisitCible();
        c.t.fichiers.remplacementReel = true;
        // Answers of the rename dialog, used in order: "pris" collides with pris.jpg, and "a
        // ancien" is free.
        c.t.fichiers.reponsesRenommage = {{ReponseRenommage::Ok, "pris"},
                                          {ReponseRenommage::Ok, "a ancien"}};
        c.quand("TRemplace", [&] {
            // The first Renommer click gets "pris": an error is posed and TRemplace stays visible.
            // The second gets "a ancien" and closes the question.
            c.remplace.clique("Renommer");
            QCOMPARE(c.t.invite.posees.last().texte,
                     QStringLiteral("ERREUR : Fichier existant - trouver un autre nom!"));
            QVERIFY(c.remplace.fenetre()->isVisible());
            c.remplace.clique("Renommer");
        });
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("CopieFic"), Qt::LeftButton);
        QCOMPARE(c.t.fichiers.renommages.size(), 2);
        // The rename request splits the existing name into "a" and ".jpg", with the folder ending
        // in a slash.
        QCOMPARE(c.t.fichiers.renommages.first().titre, c.m->Libelle(114));
        QCOMPARE(c.t.fichiers.renommages.first().nom, QStringLiteral("a"));
        QCOMPARE(c.t.fichiers.renommages.first().extension, QStringLiteral(".jpg"));
        QCOMPARE(c.t.fichiers.renommages.first().dossier, c.cible + "/");
        QCOMPARE(lisFichier(c.cible + "/a.jpg"), "nouveau");
        QCOMPARE(lisFichier(c.cible + "/a ancien.jpg"), "ancien");
        QCOMPARE(lisFichier(c.cible + "/pris.jpg"), "pris");
        QCOMPARE(c.t.invite.posees.last().texte,
                 QStringLiteral("Image sauvegardée: \r --> ") + c.cible + "/a ancien.jpg");
    }

    void deplacerSuitLesLiensEtRelitLaListe() {
        Copie c;
        QVERIFY(ecrisFichier(c.chemin("a.jpg"), "a"));
        QVERIFY(ecrisFichier(c.chemin("b.jpg"), "b"));
        // Link file with one entry, "lien", a tab and the full path of a.jpg, ended by CRLF; it is
        // written before demarre so that the program reads it at start.
        QVERIFY(ecrisFichier(c.t.prog() + "accesdirect.lumeo", "lien\t" + c.dossier.toUtf8() + "/a.jpg\r\n"));
        c.demarre();
        c.selectionne({"a.jpg", "b.jpg"});
        c.choisitCible();
        QTest::mouseClick(c.ProgrammeSurPhotos::bouton("DeplFic"), Qt::LeftButton);
        QCOMPARE(QDir(c.cible).entryList(QDir::Files), (QStringList{"a.jpg", "b.jpg"}));
        // Both files left the shown folder, so its list is empty.
        QCOMPARE(c.liste()->count(), 0);
        // The link entry now points into cible and carries no line ending.
        QCOMPARE(c.m->commandesAcces().liens().liste().ligne(0), "lien\t" + c.cible + "/a.jpg");
        QCOMPARE(c.t.invite.posees.last().texte, QStringLiteral("1 Accès direct(s) modifié(s)"));
        QCOMPARE(c.m->windowTitle().startsWith(c.m->Libelle(97)), false);
    }
};

QTEST_MAIN(CopieTest)
#include "CopieTest.moc"
