// The picture search dialog through the main window: copies confirmed byte for byte, the
// subfolders, the name search, the previous reference, the stop button's visibility, deleting a
// result (declined and done), going to a result, and the preview of a result.
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/batch/ApercuImage.h"
#include "ui/papier/TGIFAni.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

struct Recherche : ProgrammeSurPhotos, Dialogue {
    QByteArray a;
    Recherche() : Dialogue(t, "TIdents") {}

    // a.jpg, its copies b.jpg and sub/b.jpg, c.jpg with one byte changed, d.png a copy under
    // another extension, e.png another picture.
    void remplit() {
        QVERIFY(imaging::writeImage(chemin("a.jpg"), degrade(64, 48), {}).isEmpty());
        a = lisFichier(chemin("a.jpg"));
        QByteArray change = a;
        change[change.size() / 2] = char(change[change.size() / 2] ^ 1);
        QVERIFY(ecrisFichier(chemin("b.jpg"), a) && ecrisFichier(chemin("sub/b.jpg"), a) &&
                ecrisFichier(chemin("c.jpg"), change) && ecrisFichier(chemin("d.png"), a));
        QVERIFY(imaging::writeImage(chemin("e.png"), degrade(20, 10), {}).isEmpty());
    }
    // Opens the dialog by the menu command `commande` and runs `pendant` in it.
    void ouvre(const char* commande, const std::function<void()>& pendant) {
        quand("TIdents", pendant);
        t.controle<QAction>(commande)->trigger();
    }
    // Starts a search and waits for its end; the results.
    QStringList cherche() {
        clique("Button2");
        if (!QTest::qWaitFor([&] { return etat().startsWith("Fin de Recherche"); }))
            return {"(no end)"};
        QStringList l;
        for (int i = 0; i < resultats()->count(); ++i)
            l << resultats()->item(i)->text();
        return l;
    }
    QString etat() const { return dans<QLabel>("Etat")->text(); }
    QListWidget* resultats() const { return dans<QListWidget>("ListBox1"); }
    void choisit(const QString& resultat) {
        QListWidgetItem* e = resultats()->findItems(resultat, Qt::MatchExactly).value(0);
        QVERIFY(e);
        resultats()->setCurrentItem(e);
    }
};

} // namespace

class RechercheTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // The shown a.jpg is the reference: b.jpg is listed, c.jpg (one byte changed) and d.png
    // (another extension) are not; with the subfolders, sub/b.jpg too. The stop button shows
    // only while a search runs.
    void identiques() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        QStringList premiere, seconde;
        QString titre, etatInitial;
        bool stopCache = false, stopCacheApres = false, nomSeulementActif = false;
        r.ouvre("Rechercheidentiques1", [&] {
            titre = r.fenetre()->windowTitle();
            etatInitial = r.etat();
            QCOMPARE(r.dans<QLineEdit>("nomimage")->text(), r.chemin("a.jpg"));
            QVERIFY(r.dans<QLineEdit>("nomimage")->isReadOnly());
            QCOMPARE(r.dans<QLineEdit>("Repertoire")->text(), r.dossier + "/");
            nomSeulementActif = r.dans<QCheckBox>("NomSeulement")->isEnabled();
            stopCache = r.dans<QToolButton>("BtStop")->isHidden();
            r.dans<QCheckBox>("recursif")->setChecked(false);
            premiere = r.cherche();
            r.dans<QCheckBox>("recursif")->setChecked(true);
            seconde = r.cherche();
            stopCacheApres = r.dans<QToolButton>("BtStop")->isHidden();
        });
        QCOMPARE(titre, QStringLiteral("Recherche d'images identiques"));
        QCOMPARE(etatInitial, QStringLiteral("Aucune recherche en cours"));
        QVERIFY(nomSeulementActif && stopCache && stopCacheApres);
        QCOMPARE(premiere, QStringList{"b.jpg"});
        QCOMPARE(seconde, (QStringList{"b.jpg", "sub/b.jpg"}));
    }

    // Name mode: "*.png" lists every PNG of the folder; the reference box takes typing and
    // "only files of the same name" is checked and disabled.
    void nom() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        QStringList trouves;
        QString titre, etatFin;
        r.ouvre("Recherchesurnom1", [&] {
            titre = r.fenetre()->windowTitle();
            auto* nomimage = r.dans<QLineEdit>("nomimage");
            QCOMPARE(nomimage->text(), QStringLiteral("a.jpg"));
            QVERIFY(!nomimage->isReadOnly());
            QVERIFY(r.dans<QCheckBox>("NomSeulement")->isChecked());
            QVERIFY(!r.dans<QCheckBox>("NomSeulement")->isEnabled());
            QVERIFY(!r.dans<QToolButton>("prec")->isEnabled());
            nomimage->setText("*.png");
            r.dans<QCheckBox>("recursif")->setChecked(false);
            trouves = r.cherche();
            etatFin = r.etat();
        });
        QCOMPARE(titre, QStringLiteral("Recherche d'images"));
        QCOMPARE(trouves, (QStringList{"d.png", "e.png"}));
        QCOMPARE(etatFin, QString::fromUtf8("Fin de Recherche - 2 Fichier(s) trouvé(s) "));
    }

    // "prec" on the first entry keeps it; "suiv" takes the next one.
    void referencePrecedente() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        QString apresPrec, apresSuiv;
        r.ouvre("Rechercheidentiques1", [&] {
            r.clique("prec");
            apresPrec = r.dans<QLineEdit>("nomimage")->text();
            r.clique("suiv");
            apresSuiv = r.dans<QLineEdit>("nomimage")->text();
        });
        QCOMPARE(apresPrec, r.chemin("a.jpg"));
        QCOMPARE(apresSuiv, r.chemin("b.jpg"));
    }

    // "Supprimer" declined keeps the file and its result; accepted, the file goes to the trash
    // and its result leaves the list, which the main window reads again at the close.
    void supprimer() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        r.t.invite.reponses = {Reponse::Non, Reponse::Oui};
        QStringList apresRefus, apresAccord;
        bool supprActif = true;
        r.ouvre("Rechercheidentiques1", [&] {
            r.dans<QCheckBox>("recursif")->setChecked(false);
            r.cherche();
            r.choisit("b.jpg");
            r.clique("Suppr");
            apresRefus = {r.resultats()->item(0)->text()};
            r.clique("Suppr");
            for (int i = 0; i < r.resultats()->count(); ++i)
                apresAccord << r.resultats()->item(i)->text();
            supprActif = r.dans<QPushButton>("Suppr")->isEnabled();
        });
        QCOMPARE(r.t.invite.posees.size(), 2);
        QVERIFY(r.t.invite.posees.first().texte.contains("b.jpg"));
        QCOMPARE(apresRefus, QStringList{"b.jpg"});
        QCOMPARE(apresAccord, QStringList{});
        QVERIFY(!supprActif);
        QVERIFY(!QFileInfo::exists(r.chemin("b.jpg")));
        QVERIFY(r.liste()->findItems("b.jpg", Qt::MatchExactly).isEmpty());
    }

    // A result is the file the search found: typing another folder afterwards, where a file of
    // the same name stands, does not make "Supprimer" take that one.
    void supprimerApresChangementDeDossier() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        r.t.invite.reponses = {Reponse::Oui};
        r.ouvre("Rechercheidentiques1", [&] {
            r.dans<QCheckBox>("recursif")->setChecked(false);
            r.cherche();
            r.choisit("b.jpg");
            r.dans<QLineEdit>("Repertoire")->setText(r.chemin("sub"));
            r.clique("Suppr");
        });
        QVERIFY(!QFileInfo::exists(r.chemin("b.jpg")));
        QVERIFY(QFileInfo::exists(r.chemin("sub/b.jpg")));
    }

    // "Aller à l'image" on a result of a subfolder opens that folder in the main list with the
    // file focused; a double click on the result's preview opens the preview window on it.
    // Both previews arrive from their decode off the window's thread.
    void allerEtApercu() {
        Recherche r;
        r.remplit();
        r.demarre();
        r.montre("a.jpg");
        QString apercu;
        bool referenceMontree = false, resultatMontre = false;
        r.ouvre("Rechercheidentiques1", [&] {
            auto montre = [&](const char* nom) {
                return QTest::qWaitFor([&] { return !r.dans<ApercuImage>(nom)->image().isNull(); });
            };
            referenceMontree = montre("ImageEn2");
            r.dans<QCheckBox>("recursif")->setChecked(true);
            r.cherche();
            r.choisit("sub/b.jpg");
            emit r.resultats()->itemDoubleClicked(r.resultats()->currentItem());
            resultatMontre = montre("ImageEn1");
            auto* vue = r.dans<QScrollArea>("ImageEn1");
            QTest::mouseDClick(vue->viewport(), Qt::LeftButton);
            auto* gif = r.t.principale->findChild<TGIFAni*>("TGIFAni");
            apercu = gif->isVisible() ? gif->windowTitle() : QString();
            gif->hide();
            r.clique("Aller");
        });
        QVERIFY(referenceMontree);
        QVERIFY(resultatMontre);
        QCOMPARE(apercu, r.chemin("sub/b.jpg"));
        QVERIFY(!r.fenetre()->isVisible());
        QCOMPARE(r.liste()->currentItem() ? r.liste()->currentItem()->text() : QString(),
                 QStringLiteral("b.jpg"));
        QCOMPARE(r.champ("NomImage"), r.chemin("sub/b.jpg"));
    }
};

QTEST_MAIN(RechercheTest)
#include "RechercheTest.moc"
