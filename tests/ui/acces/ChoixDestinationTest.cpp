// The destination chooser: what ChoixDestination returns, the favourites kept in their file,
// links and the main window's folder as ways to a folder, and the main window's "...".
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/acces/TChoixRep.h"
#include "ui/browse/CommandesParcours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The chooser itself is the subject: its question goes to the real dialog.
struct Choix : ProgrammeSurPhotos, Dialogue {
    Choix() : Dialogue(t, "TChoixRep") { t.fichiers.destinationReelle = true; }
    CommandesDossiers& d() const { return m->commandesDossiers(); }
    TChoixRep* fenetre() const { return t.controle<TChoixRep>("TChoixRep"); }
    QString fichierFavoris() const { return t.prog() + m->Libelle(47); }
    void choisitDans(const char* liste, int index) {
        auto* l = dans<QComboBox>(liste);
        l->setCurrentIndex(index);
        emit l->activated(index);
    }
    // Runs `pendant` inside the chooser once it shows, then presses `fin` unless the chooser
    // closed itself; returns what ChoixDestination returned.
    QString choisit(const std::function<void()>& pendant, const char* fin = "btOk",
                    const QString& titre = {}) {
        QTimer::singleShot(0, fenetre(), [&, fin] {
            pendant();
            if (fenetre()->isVisible())
                clique(fin);
        });
        return d().ChoixDestination(titre);
    }
};

} // namespace

class ChoixDestinationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    void rendLeDossierAvecSonSeparateurOuRien() {
        Choix c;
        c.demarre();
        QCOMPARE(c.d().derniereDestination(), c.t.prog());
        QCOMPARE(c.choisit([] {}), c.t.prog());
        c.d().setDerniereDestination(c.dossier);
        QCOMPARE(c.choisit([] {}), c.dossier + "/");
        QCOMPARE(c.d().derniereDestination(), c.dossier + "/");
        c.d().setDerniereDestination(QStringLiteral("/"));
        QCOMPARE(c.choisit([] {}), QStringLiteral("/"));
        // Cancelled: empty, and the last destination stays.
        QCOMPARE(c.choisit([] {}, "btAnnuler"), QString());
        QCOMPARE(c.d().derniereDestination(), QStringLiteral("/"));
        // A last destination that went away: the chooser opens in the program's folder.
        c.d().setDerniereDestination(c.dossier + "/parti/");
        QCOMPARE(c.choisit([] {}), c.t.prog());
        // Browsing does not move the main window; the working folder goes back to its own.
        QCOMPARE(c.m->parcours().RepCourant(), c.dossier + "/");
        QCOMPARE(QDir::currentPath(), c.dossier);
    }

    void favorisAjoutesRetiresEtGardes() {
        Choix c;
        QDir().mkpath(c.dossier + "/Images");
        QDir().mkpath(c.dossier + "/images");
        c.demarre();
        QVERIFY(ecrisFichier(c.fichierFavoris(), c.dossier.toUtf8() + "/parti\r\n"));
        c.m->commandesDossiers().chargeFavoris();
        c.d().setDerniereDestination(c.dossier + "/Images");
        c.choisit([&] {
            // "+" asks first; a declined question adds nothing.
            c.clique("Button2");
            QCOMPARE(c.t.invite.dernierMessage(),
                     c.m->Libelle(238) + "\r[ " + c.dossier + "/Images ]");
            QCOMPARE(c.dans<QComboBox>("favoris")->count(), 1);
            c.t.invite.reponses = {Reponse::Oui};
            c.clique("Button2");
            QCOMPARE(c.dans<QComboBox>("favoris")->count(), 2);
            // The same folder again is refused; the same letters in another case are another
            // folder here.
            c.clique("Button2");
            QCOMPARE(c.t.invite.dernierMessage(), c.m->Libelle(237));
        });
        c.d().setDerniereDestination(c.dossier + "/images");
        c.choisit([&] {
            c.t.invite.reponses = {Reponse::Oui};
            c.clique("Button2");
            QCOMPARE(c.dans<QComboBox>("favoris")->count(), 3);
            // A favourite that went away is reported and leaves the list.
            const int parti = c.dans<QComboBox>("favoris")->findText(c.dossier + "/parti");
            c.choisitDans("favoris", parti);
            QCOMPARE(c.t.invite.dernierMessage(), c.m->Libelle(239));
            QCOMPARE(c.dans<QComboBox>("favoris")->count(), 2);
            // Picking one goes there; "X" removes the selected one once confirmed.
            c.choisitDans("favoris", 0);
            QCOMPARE(c.dans<QLineEdit>("edit1")->text(), c.dans<QComboBox>("favoris")->itemText(0));
            c.dans<QComboBox>("favoris")->setCurrentIndex(1);
            c.t.invite.reponses = {Reponse::Oui};
            c.clique("Button3");
            QCOMPARE(c.dans<QComboBox>("favoris")->count(), 1);
        });
        QCOMPARE(lisFichier(c.fichierFavoris()), c.dossier.toUtf8() + "/Images\r\n");
    }

    void liensEtDossierDeLaFenetrePrincipale() {
        Choix c;
        QDir().mkpath(c.dossier + "/lie");
        QVERIFY(ecrisFichier(c.t.prog() + "accesdirect.lumeo",
                             "lie\t" + c.dossier.toUtf8() + "/lie/a.jpg\r\nparti\t/nulle/part/\r\n"));
        c.demarre();
        c.d().setDerniereDestination(c.t.prog());
        const QString choisi = c.choisit([&] {
            QCOMPARE(c.dans<QComboBox>("AccesDirect")->count(), 2);
            c.choisitDans("AccesDirect", c.dans<QComboBox>("AccesDirect")->findText("parti"));
            QCOMPARE(c.t.invite.dernierMessage(), c.m->Libelle(239));
            QCOMPARE(c.dans<QLineEdit>("edit1")->text() + "/", c.t.prog());
            c.choisitDans("AccesDirect", c.dans<QComboBox>("AccesDirect")->findText("lie"));
            QCOMPARE(c.dans<QLineEdit>("edit1")->text(), c.dossier + "/lie");
            c.clique("Button1"); // "=": the main window's folder
            QCOMPARE(c.dans<QLineEdit>("edit1")->text(), c.dossier);
            c.clique("btEplorer");
        });
        QCOMPARE(choisi, c.dossier + "/");
        QCOMPARE(c.t.programmesLances.last(), (QStringList{c.m->Libelle(111), c.dossier + "/"}));
    }

    void pointsDeSuspensionOuvrentLeDossierChoisi() {
        Choix c;
        QDir().mkpath(c.dossier + "/ailleurs");
        c.demarre();
        c.t.fichiers.destinationReelle = false;
        c.d().setDerniereDestination(c.dossier + "/ailleurs");
        c.t.fichiers.reponsesDestination = {c.dossier + "/ailleurs/", "/"};
        QTest::mouseClick(c.bouton("BtDestin"), Qt::LeftButton);
        QCOMPARE(c.t.fichiers.destinations.last().titre, c.m->Libelle(120) + "...");
        QCOMPARE(c.t.fichiers.destinations.last().depart, c.dossier + "/ailleurs");
        QCOMPARE(c.m->parcours().RepCourant(), c.dossier + "/ailleurs/");
        QCOMPARE(c.champ("Ms"), c.dossier + "/ailleurs");
        QCOMPARE(c.t.controle<QTabWidget>("PageControl2")->currentWidget()->objectName(),
                 QStringLiteral("Retro"));
        QTest::mouseClick(c.bouton("BtDestin"), Qt::LeftButton);
        QCOMPARE(c.m->parcours().RepCourant(), QStringLiteral("/"));
    }

    // The folder manager, from the main window's top bar and from the chooser's "...": the
    // main window or the chooser goes where the manager ended; from the chooser, the manager
    // cannot open the chooser again.
    void gestionnaireDeDossiersDepuisLaFenetreEtLeChoix() {
        Choix c;
        c.demarre();
        auto* gestion = c.t.controle<QDialog>("TGesRep");
        const auto dansGestion = [&](const std::function<void()>& pendant) {
            QTimer::singleShot(0, gestion, [&, pendant] {
                pendant();
                QTest::mouseClick(gestion->findChild<QPushButton*>("btFermer"), Qt::LeftButton);
            });
        };
        const auto entreDans = [&](const QString& nom) {
            auto* liste = gestion->findChild<QListWidget*>("ListeGR");
            const QList<QListWidgetItem*> trouves = liste->findItems(nom, Qt::MatchExactly);
            QVERIFY(!trouves.isEmpty());
            emit liste->itemActivated(trouves.first());
        };
        dansGestion([&] {
            gestion->findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("neuf"));
            QTest::mouseClick(gestion->findChild<QPushButton*>("creer"), Qt::LeftButton);
            entreDans(QStringLiteral("neuf"));
        });
        QTest::mouseClick(c.bouton("SpeedButton2"), Qt::LeftButton);
        QCOMPARE(c.m->parcours().RepCourant(), c.dossier + "/neuf/");

        c.d().setDerniereDestination(c.dossier);
        const QString choisi = c.choisit([&] {
            dansGestion([&] {
                QTest::mouseClick(gestion->findChild<QPushButton*>("BtDestin"), Qt::LeftButton);
                QCOMPARE(c.t.invite.dernierMessage(), c.m->Libelle(277));
                entreDans(QStringLiteral("neuf"));
            });
            c.clique("Button4");
            QCOMPARE(c.dans<QLineEdit>("edit1")->text(), c.dossier + "/neuf");
        });
        QCOMPARE(choisi, c.dossier + "/neuf/");
    }
};

QTEST_MAIN(ChoixDestinationTest)
#include "ChoixDestinationTest.moc"
