// Direct-access links in the main window: the list loaded at start, picking a link, "!" and
// "+/-", and the manager dialog driven through its buttons with scripted answers.
#include "core/acces/FichierLignes.h"
#include "imaging/ImageWriter.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/FichiersTest.h"
#include "support/ImagesTest.h"
#include "support/Pannes.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/TFAccesDirect.h"
#include "ui/browse/CommandesParcours.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Test helper that joins the started-program fixture with the dialog helpers bound to the window
// named TFAccesDirect, so that dans, clique and bouton find the manager's controls by object name.
struct Liens : ProgrammeSurPhotos, Dialogue {
    Liens() : Dialogue(t, "TFAccesDirect") {}
    // The link file sits in the program folder, so writing it before demarre() decides what the
    // main list loads at start.
    QString fichierLiens() const { return t.prog() + "accesdirect.lumeo"; }
    QComboBox* acces() const { return t.controle<QComboBox>("AccesDirect"); }
    TFAccesDirect* gestionnaire() const { return t.controle<TFAccesDirect>("TFAccesDirect"); }
    // Picks the link of that text in the main list, as a person does.
    void choisit(const QString& texte) {
        // findText gives -1 for an unknown text; the check fails the test instead of selecting
        // nothing.
        const int i = acces()->findText(texte);
        QVERIFY(i >= 0);
        acces()->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
        // emitted here to run the link.
        emit acces()->activated(i);
    }
    // Runs `pendant` once the manager shows, then closes it with "Fermer"; false when the
    // manager never showed.
    bool dansGestionnaire(const std::function<void()>& ouvre, const std::function<void()>& pendant) {
        // Stays false when the manager never shows, as in the refusal test, where "!" only warns.
        bool vu = false;
        // The zero-delay timer is queued before ouvre() because ouvre() does not return until the
        // manager closes; the timer then fires inside the manager's own event loop, while it is
        // shown.
        QTimer::singleShot(0, gestionnaire(), [&] {
            vu = gestionnaire()->isVisible();
            pendant();
            clique("OKBtn");
        });
        ouvre();
        return vu;
    }
    // Sets the current item first, so code that reads currentItem sees the double-clicked row,
    // then emits the signal directly rather than simulating mouse events.
    void doubleClic(int ligne) {
        auto* liste = dans<QTreeWidget>("ListeAcces");
        liste->setCurrentItem(liste->topLevelItem(ligne));
        emit liste->itemDoubleClicked(liste->topLevelItem(ligne), 0);
    }
};

} // namespace

class AccesDirectTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test slot, so each test starts from a fresh UI.
    void init() { debutTestUI(); }

    // The four lines end in CRLF, LF, CR and CRLF; all four load, and the order alpha, perdu,
    // vide, Zoo shows a sort that ignores case, since a plain byte order would put Zoo first.
    void chargeLaListeTrieeEtOuvreLesLiens() {
        Liens l;
        QDir().mkpath(l.dossier + "/sous");
        // writeImage returns an empty error string on success.
        QVERIFY(imaging::writeImage(l.chemin("x.jpg"), degrade(30, 20), {}).isEmpty());
        QVERIFY(imaging::writeImage(l.chemin("y.jpg"), degrade(30, 20), {}).isEmpty());
        // The link names X.JPG while the file on disk is x.jpg, which exercises the case fallback
        // below.
        QVERIFY(ecrisFichier(l.fichierLiens(),
                             "Zoo\t" + l.dossier.toUtf8() + "/sous/\r\nalpha\t" +
                                 l.dossier.toUtf8() + "/X.JPG\nperdu\t" + l.dossier.toUtf8() +
                                 "/absent.jpg\rvide\t\r\n"));
        l.demarre();
        QCOMPARE(l.acces()->count(), 4);
        QCOMPARE(l.acces()->maxVisibleItems(), 15);
        QCOMPARE(l.acces()->itemText(0), QStringLiteral("alpha"));
        QCOMPARE(l.acces()->itemText(3), QStringLiteral("Zoo"));
        // After loading, no entry is shown as selected.
        QCOMPARE(l.acces()->currentIndex(), -1);

        // A folder link opens the folder, selects nothing and leaves the target in the bar.
        l.choisit("Zoo");
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/sous/");
        QCOMPARE(l.liste()->selectedItems().size(), 0);
        QCOMPARE(l.champ("Ms"), l.dossier + "/sous/");
        QCOMPARE(l.acces()->currentIndex(), -1);

        // A file link selects the file, the same name in another case when that is all there is.
        l.choisit("alpha");
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/");
        QCOMPARE(l.liste()->selectedItems().size(), 1);
        QCOMPARE(l.liste()->selectedItems().first()->text(), QStringLiteral("x.jpg"));
        QCOMPARE(l.m->parcours().cheminAffiche(), l.chemin("x.jpg"));
        QCOMPARE(l.acces()->currentIndex(), -1);

        // A missing file opens its folder and says so.
        l.choisit("perdu");
        QCOMPARE(l.champ("Ms"), QStringLiteral("Erreur -  fichier non trouvé"));
        QCOMPARE(l.liste()->selectedItems().size(), 0);
        // No question was posed: the missing file is reported only in the bar.
        QVERIFY(l.t.invite.posees.isEmpty());

        // A link to a folder that went away says so and stays where it was.
        QVERIFY(QDir(l.dossier + "/sous").removeRecursively());
        l.choisit("Zoo");
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/");
        QCOMPARE(l.t.invite.dernierMessage(), l.m->Libelle(239));
    }

    // A link file far beyond any real list is not read at start, and the start says so.
    void unFichierDeLiensTropGrandEstSignale() {
        Liens l;
        QByteArray enorme;
        // Appends whole lines until the size passes kTailleMaxFichierLignes, so the file is over
        // the limit by at most one line.
        while (enorme.size() <= kTailleMaxFichierLignes)
            enorme += "lien\t/un/dossier/parmi/tant/d/autres/\r\n";
        QVERIFY(ecrisFichier(l.fichierLiens(), enorme));
        l.demarre();
        QCOMPARE(l.acces()->count(), 0);
        bool signale = false;
        // Every question is scanned because the start may ask others; the report is label 483, a
        // CR, then the file's path.
        for (const auto& question : l.t.invite.posees)
            signale = signale || question.texte == l.t.principale->Libelle(483) + "\r" + l.fichierLiens();
        QVERIFY(signale);
    }

    void exclamationRefuseUneCibleDejaLiee() {
        Liens l;
        // The existing link stores the folder in upper case, yet "!" on the same folder is
        // refused, so target comparison ignores case.
        QVERIFY(ecrisFichier(l.fichierLiens(), "photos\t" + l.dossier.toUpper().toUtf8() + "/\r\n"));
        l.demarre();
        const bool vu = l.dansGestionnaire([&] { QTest::mouseClick(l.bouton("SpeedButton4"), Qt::LeftButton); },
                                           [] {});
        QVERIFY(!vu);
        QCOMPARE(l.t.invite.dernierMessage(),
                 QStringLiteral(" Ce fichier/répertoire existe déjà dans les Accès Directs"));
        QCOMPARE(l.t.invite.posees.last().genre, GenreMessage::Avertissement);
    }

    void exclamationCreeUnLienEtLeSauve() {
        Liens l;
        l.demarre();
        const bool vu = l.dansGestionnaire(
            [&] { QTest::mouseClick(l.bouton("SpeedButton4"), Qt::LeftButton); },
            [&] {
                QCOMPARE(l.dans<QLineEdit>("Cible")->text(), l.dossier + "/");
                QVERIFY(!l.dans<QPushButton>("Creation")->isEnabled());
                // Text of spaces only keeps Creation disabled; once "Été" follows, it is enabled
                // and the spaces stay part of the name.
                QTest::keyClicks(l.dans<QLineEdit>("Texte"), "   ");
                QVERIFY(!l.dans<QPushButton>("Creation")->isEnabled());
                l.dans<QLineEdit>("Texte")->insert(QString::fromUtf8("Été"));
                QVERIFY(l.dans<QPushButton>("Creation")->isEnabled());
                l.clique("Creation");
                QCOMPARE(l.dans<QTreeWidget>("ListeAcces")->topLevelItemCount(), 1);
                QCOMPARE(l.dans<QTreeWidget>("ListeAcces")->topLevelItem(0)->text(1),
                         l.dossier + "/");
                QVERIFY(l.dans<QLineEdit>("Texte")->text().isEmpty());
            });
        QVERIFY(vu);
        // The saved line keeps the three leading spaces and is written in Latin-1 (É as C9, é as
        // E9), tab-separated and ended with CRLF.
        QCOMPARE(lisFichier(l.fichierLiens()), "   \xC9t\xE9\t" + l.dossier.toUtf8() + "/\r\n");
        QCOMPARE(l.acces()->count(), 1);
        // The new link is found at index 0.
        QCOMPARE(l.m->commandesAcces().liens().ChercheCible(l.dossier + "/"), 0);
    }

    void gestionnaireModifieSupprimeEtVerifie() {
        Liens l;
        QVERIFY(ecrisFichier(l.chemin("a.jpg"), "x"));
        QVERIFY(ecrisFichier(l.fichierLiens(), "b\t/nulle/part/\r\na\t" + l.dossier.toUtf8() + "/a.jpg\r\n"));
        l.demarre();
        const bool vu = l.dansGestionnaire(
            [&] { QTest::mouseClick(l.bouton("SpeedButton1"), Qt::LeftButton); },
            [&] {
                QVERIFY(!l.dans<QPushButton>("Modification")->isEnabled());
                auto* header = l.dans<QHeaderView>("HeaderControl1");
                // The first column takes about half the header's width; a one-pixel tolerance
                // absorbs the rounding of (width + 1) / 2.
                QVERIFY(std::abs(header->sectionSize(0) - (header->width() + 1) / 2) <= 1);
                // "Vérifier" on each entry: a file that exists, a folder that does not.
                l.doubleClic(0);
                QCOMPARE(l.dans<QLineEdit>("Texte")->text(), QStringLiteral("a"));
                QVERIFY(l.dans<QPushButton>("Modification")->isEnabled());
                l.clique("verification");
                QCOMPARE(l.t.invite.dernierMessage(), QStringLiteral(" Ce fichier existe!"));
                l.doubleClic(1);
                l.clique("verification");
                QCOMPARE(l.t.invite.dernierMessage(),
                         QStringLiteral(" Ce répertoire n'existe pas!"));
                QCOMPARE(l.t.invite.posees.last().genre, GenreMessage::Erreur);
                // "Modifier" keeps the entry's place until the list is filled again.
                l.dans<QLineEdit>("Texte")->setText(QStringLiteral("0 premier"));
                l.clique("Modification");
                QCOMPARE(l.dans<QTreeWidget>("ListeAcces")->topLevelItem(1)->text(0),
                         QStringLiteral("0 premier"));
                QVERIFY(!l.dans<QPushButton>("Modification")->isEnabled());
                // "Supprimer" declined, then accepted.
                l.dans<QTreeWidget>("ListeAcces")
                    ->setCurrentItem(l.dans<QTreeWidget>("ListeAcces")->topLevelItem(0));
                // No answer is scripted, so the question is declined and both entries remain.
                l.clique("suppression");
                QCOMPARE(l.dans<QTreeWidget>("ListeAcces")->topLevelItemCount(), 2);
                l.t.invite.reponses = {Reponse::Oui};
                l.clique("suppression");
                QCOMPARE(l.t.invite.dernierMessage(),
                         QStringLiteral(" Supprimer l'accès direct sélectionné ?"));
                QCOMPARE(l.dans<QTreeWidget>("ListeAcces")->topLevelItemCount(), 1);
            });
        QVERIFY(vu);
        // Row 0 ("a") was deleted; only the renamed "b" with its target remains.
        QCOMPARE(lisFichier(l.fichierLiens()), "0 premier\t/nulle/part/\r\n");
        // The main list takes the manager's, sorted again.
        QCOMPARE(l.acces()->count(), 1);
        QCOMPARE(l.acces()->itemText(0), QStringLiteral("0 premier"));
    }

    void sauvegardeRateeGardeLAncienFichier() {
        Liens l;
        QVERIFY(ecrisFichier(l.fichierLiens(), "a\t/a/\r\n"));
        l.demarre();
        // Locking the program folder makes the save fail; the test is skipped when the lock cannot
        // be applied, with raison() as the reason.
        DossierVerrouille verrou(l.t.prog());
        if (!verrou.actif())
            QSKIP(qPrintable(verrou.raison()));
        l.dansGestionnaire([&] { QTest::mouseClick(l.bouton("SpeedButton1"), Qt::LeftButton); },
                           [&] {
                               l.dans<QLineEdit>("Texte")->setText(QStringLiteral("b"));
                               l.clique("Creation");
                           });
        QCOMPARE(l.t.invite.dernierMessage(),
                 QStringLiteral("erreur en sauvegarde - accès direct"));
        QCOMPARE(lisFichier(l.fichierLiens()), QByteArray("a\t/a/\r\n"));
        QCOMPARE(l.acces()->count(), 2); // the list in memory keeps the new link
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order.
QTEST_MAIN(AccesDirectTest)
#include "AccesDirectTest.moc"
