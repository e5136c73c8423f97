// Renaming and duplicating through the main window: the dialog in its two modes, its default
// button and field rules, the auto counter, and series that leave the next counter behind.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/fichiers/TFicheRenommer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// The rename dialog is the subject here: its question goes to the real dialog unless a test
// scripts the answer.
struct Renommer : ProgrammeSurPhotos, Dialogue {
    Renommer() : Dialogue(t, "TFicheRenommer") { t.fichiers.renommageReel = true; }
    TFicheRenommer* fiche() const { return t.controle<TFicheRenommer>("TFicheRenommer"); }
    QLineEdit* champ(const char* nom) const { return dans<QLineEdit>(nom); }
    QPushButton* bouton(const char* nom) const { return dans<QPushButton>(nom); }
    QStringList fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }
    // Real pictures, each of its own width, since the program shows what gets selected.
    QStringList ecrit(int nombre) {
        QStringList noms;
        for (int i = 0; i < nombre; ++i) {
            noms.append(QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar(u'0')));
            if (!imaging::writeImage(chemin(noms.last()), degrade(10 + i, 8), {}).isEmpty())
                QTest::qFail("a picture could not be written", __FILE__, __LINE__);
        }
        return noms;
    }
    int largeur(const QString& nom) const { return QImage(chemin(nom)).width(); }
    // Types into a field as a person does, so that its change rule runs.
    void tape(const char* nom, const QString& texte) {
        champ(nom)->selectAll();
        QTest::keyClicks(champ(nom), texte);
    }
};

} // namespace

class RenommerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Twelve files from "*": Image01 to Image12; the counter then proposes 13. Duplicated
    // again from 13, the copies run to 24 and the counter proposes 26.
    void serieDeDouzeFichiers() {
        Renommer r;
        const QStringList noms = r.ecrit(12);
        r.demarre();
        r.selectionne(noms);
        r.quand("TFicheRenommer", [&] {
            QCOMPARE(r.fiche()->windowTitle(), r.m->Libelle(114));
            QVERIFY(!r.champ("EdNomFic")->isEnabled());
            QCOMPARE(r.champ("EdNomFic")->text(), QString());
            QVERIFY(!r.bouton("Ok")->isEnabled());
            QVERIFY(r.bouton("Serier")->isEnabled() && r.bouton("CompteurAuto")->isEnabled());
            QCOMPARE(r.fiche()->focusWidget(), r.champ("Racine"));
            QVERIFY(r.bouton("Annuler")->isDefault());
            r.tape("Racine", "Image");
            QVERIFY(r.bouton("Serier")->isDefault());
            QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("*"));
            QTest::keyClick(r.champ("Compteur"), Qt::Key_Return); // Serier takes Enter
        });
        QTest::mouseClick(r.ProgrammeSurPhotos::bouton("renom"), Qt::LeftButton);
        QCOMPARE(r.fichiers().size(), 12);
        QCOMPARE(r.fichiers().first(), QStringLiteral("Image01.jpg"));
        QCOMPARE(r.largeur("Image12.jpg"), 21);
        QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("13"));
        QCOMPARE(r.t.controle<QLabel>("Ms")->text(), r.m->indicateur().Titre());
        QCOMPARE(r.liste()->count(), 12);

        r.selectionne(r.fichiers());
        r.t.fichiers.renommageReel = false;
        r.t.fichiers.reponsesRenommage = {{ReponseRenommage::Serie, {}, "Image", "13"}};
        QTest::mouseClick(r.ProgrammeSurPhotos::bouton("DupliFic"), Qt::LeftButton);
        const DemandeRenommage& d = r.t.fichiers.renommages.last();
        QCOMPARE(d.titre, r.m->Libelle(104));
        QVERIFY(d.serie);
        QCOMPARE(d.racine, QStringLiteral("Image"));
        QCOMPARE(d.compteur, QStringLiteral("13"));
        QCOMPARE(r.fichiers().size(), 24);
        QCOMPARE(r.fichiers().last(), QStringLiteral("Image24.jpg"));
        QCOMPARE(r.largeur("Image24.jpg"), 21);
        QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("26"));
        QVERIFY(r.t.invite.posees.isEmpty());
    }

    // Space renames the focused file: "x.jpg.jpg" opens as "x.jpg" and ".jpg"; a typed name
    // makes OK the default, which Enter presses.
    void espaceRenommeUnFichier() {
        Renommer r;
        QVERIFY(ecrisFichier(r.chemin("x.jpg.jpg"), "x"));
        r.demarre();
        r.selectionne({"x.jpg.jpg"});
        r.quand("TFicheRenommer", [&] {
            QCOMPARE(r.champ("EdNomFic")->text(), QStringLiteral("x.jpg"));
            QCOMPARE(r.champ("Extension")->text(), QStringLiteral(".jpg"));
            QVERIFY(!r.champ("Racine")->isEnabled() && !r.bouton("Serier")->isEnabled());
            QCOMPARE(r.fiche()->focusWidget(), r.champ("EdNomFic"));
            r.tape("EdNomFic", "vacances");
            QVERIFY(r.bouton("Ok")->isDefault());
            QTest::keyClick(r.champ("EdNomFic"), Qt::Key_Return);
        });
        QTest::keyClick(r.liste(), Qt::Key_Space);
        QCOMPARE(r.fichiers(), QStringList{"vacances.jpg"});
    }

    // The field rules: a "*" in the name is refused and OK disabled; a counter that is no
    // number becomes 00001; an emptied root sets the counter to "*"; the date root is a valid
    // name; the auto counter follows the folder or says it found nothing; a double click takes
    // an entry's name as the root.
    void reglesDesChamps() {
        Renommer r;
        for (const char* nom : {"Image007.jpg", "Image012.png", "a.jpg"})
            QVERIFY(ecrisFichier(r.chemin(nom), "x"));
        r.demarre();
        r.selectionne({"a.jpg", "Image007.jpg"});
        r.quand("TFicheRenommer", [&] {
            r.tape("Compteur", "12x");
            QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("00001"));
            r.tape("Racine", "Image");
            r.clique("CompteurAuto");
            QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("013"));
            r.champ("Racine")->clear();
            QTest::keyClicks(r.champ("Racine"), "R");
            QTest::keyClick(r.champ("Racine"), Qt::Key_Backspace);
            QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("*"));
            r.tape("Racine", "Rien");
            r.clique("CompteurAuto");
            QCOMPARE(r.t.invite.posees.last().texte, QStringLiteral("Aucun fichier trouvé pour calculer le compteur"));
            QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("*"));
            r.tape("Racine", "a?");
            QCOMPARE(r.t.invite.posees.last().texte, r.m->Libelle(330));
            r.clique("RacineDate");
            QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d$)")
                        .match(r.champ("Racine")->text()).hasMatch());
            auto* fics = r.fiche()->findChild<QListWidget*>("fics");
            fics->setCurrentRow(fics->row(fics->findItems("Image012.png", Qt::MatchExactly).first()));
            emit fics->itemDoubleClicked(fics->currentItem());
            QCOMPARE(r.champ("Racine")->text(), QStringLiteral("Image012"));
            r.clique("Annuler");
        });
        QTest::mouseClick(r.ProgrammeSurPhotos::bouton("renom"), Qt::LeftButton);
        QCOMPARE(r.fichiers(), (QStringList{"Image007.jpg", "Image012.png", "a.jpg"}));

        r.selectionne({"a.jpg"});
        r.quand("TFicheRenommer", [&] {
            r.tape("EdNomFic", "b*");
            QCOMPARE(r.t.invite.posees.last().texte, r.m->Libelle(330));
            QVERIFY(!r.bouton("Ok")->isEnabled());
            r.tape("EdNomFic", "copie");
            r.clique("Ok");
        });
        QTest::mouseClick(r.ProgrammeSurPhotos::bouton("DupliFic"), Qt::LeftButton);
        QCOMPARE(r.fichiers(), (QStringList{"Image007.jpg", "Image012.png", "a.jpg", "copie.jpg"}));
    }

    // A file of the selection already bears a name of the series: the error names it and
    // nothing changes.
    void nomDejaPrisDansLaSerie() {
        Renommer r;
        QStringList noms = r.ecrit(4);
        QVERIFY(imaging::writeImage(r.chemin("Image03.jpg"), degrade(9, 9), {}).isEmpty());
        noms.append("Image03.jpg");
        r.demarre();
        r.selectionne(noms);
        r.t.fichiers.renommageReel = false;
        r.t.fichiers.reponsesRenommage = {{ReponseRenommage::Serie, {}, "Image", "01"}};
        QTest::mouseClick(r.ProgrammeSurPhotos::bouton("renom"), Qt::LeftButton);
        QCOMPARE(r.fichiers().size(), 5);
        QVERIFY(r.fichiers().contains("p00.jpg"));
        QCOMPARE(r.t.invite.posees.last().texte,
                 r.m->Libelle(295) + "\r[ Image03.jpg ]\r" + r.m->Libelle(296));
        QCOMPARE(r.champ("Compteur")->text(), QStringLiteral("01"));
    }
};

QTEST_MAIN(RenommerTest)
#include "RenommerTest.moc"
