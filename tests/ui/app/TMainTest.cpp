/*
 * Tests of the main window, each building a LumeoDeTest and starting the program with `demarre`
 * (or only building it with `construit`), usually after copying the French language file into the
 * program's folder. A test drives the window through its controls by object name. It then checks
 * three things: the messages recorded in `invite.posees`, the settings store's `ecritures` and
 * `valeurs`, and the window's state. Starting, closing, fatal starts, command-line files, replaced
 * folders, shortcuts, sizing, the command rule, hover texts and the language choice are each
 * covered by their own slot.
 */
#include "core/browse/TitreListe.h"
#include "core/shell/EtatCommandes.h"
#include "core/shell/Gamelle.h"
#include "imaging/ImageWriter.h"
#include "platform/DossierTemporaire.h"
#include "support/DebutTestUI.h"
#include "support/LumeoDeTest.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/app/Execution.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/picture/PictureView.h"
#include "ui/shell/InviteFenetres.h"
#include "ui/shell/TLangue.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The designed size, 599 x 505, or more where the fonts the window runs with need more room:
// nothing of the window is ever cut.
QSize tailleConcue(const TMain* m) { return m->minimumSizeHint().expandedTo(QSize(599, 505)); }

} // namespace

class TMainTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every slot, so each test starts from the state debutTestUI sets up.
    void init() { debutTestUI(); }

    // A first start with no settings: the defaults apply, no message is asked, and the temporary
    // folder a former run left is cleared.
    void demarreAvecUnMagasinVide() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        // The parent is made first and a leftover file put inside the temporary folder, so the
        // start has something to clear.
        QVERIFY(QDir().mkpath(QFileInfo(t.temporaire()).path()));
        QVERIFY(creeDossierTemporaire(t.temporaire()));
        QVERIFY(ecrisFichier(t.temporaire() + "/reste.tmp", "x"));
        TMain* m = t.demarre();
        // A clean start must neither end fatally nor ask anything.
        QVERIFY(!m->finFatale());
        QVERIFY(t.invite.posees.isEmpty());
        // What the last run left is gone; the folder is there again, empty, for this run.
        QVERIFY(QDir(t.temporaire()).exists());
        QVERIFY(!QFileInfo::exists(t.temporaire() + "/reste.tmp"));
        // With no stored position or size, the window opens at (1, 1) at the designed size.
        QCOMPARE(m->pos(), QPoint(1, 1));
        QCOMPARE(m->size(), tailleConcue(m));
        // At that size no button of the bars is narrower than its caption ("EXIT" was cut).
        QCoreApplication::processEvents();
        // Only visible buttons whose width can change are measured; a button narrower than its
        // size hint would cut its caption.
        for (const char* barre : {"Panel5", "Panel_bas"})
            for (const QToolButton* b : t.controle<QWidget>(barre)->findChildren<QToolButton*>())
                if (b->isVisible() && b->minimumWidth() != b->maximumWidth()) // not the fixed arrows
                    QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        // The four lists default to Arial at 10 points.
        for (const char* liste : {"Lecteurs", "Dossiers", "Fichiers", "FilterComboBox1"}) {
            const QFont police = t.controle<QWidget>(liste)->font();
            QCOMPARE(police.family(), QStringLiteral("Arial"));
            QCOMPARE(police.pointSize(), 10);
        }
        // The picture's default background is mid grey, and the zoom step defaults to 10.
        const QColor fond = t.controle<PictureView>("reducimage")->background();
        QCOMPARE(fond, QColor(0x80, 0x80, 0x80));
        QCOMPARE(m->commandesZoom().PasZoom(), 10);
        // The copy folder and the last copy destination both default to the program's folder.
        QCOMPARE(m->session().parametres().repCopie, t.prog());
        QCOMPARE(m->commandesDossiers().derniereDestination(), t.prog());
        // The list of the program's folder, read again at the end of the start, is counted.
        QCOMPARE(m->windowTitle(),
                 "Lumeo 6 [ 0 " + accordePluriel(m->Libelle(403), 0) + " / 0 " +
                     accordePluriel(m->Libelle(404), 0) + " ]");
        QCOMPARE(t.controle<QLabel>("Ms")->text(), QStringLiteral("Lumeo 6"));
        // `t.prog()` ends with a slash, so one is added to the current path before comparing.
        QCOMPARE(QDir::currentPath() + "/", t.prog());
        // One remembered folder per volume, the current one holding the current folder.
        auto* lecteurs = t.controle<QComboBox>("Lecteurs");
        QVERIFY(lecteurs->count() > 0);
        // The remembered-folder map has exactly one entry per item of the volume box.
        QCOMPARE(m->session().RepDisk().size(), lecteurs->count());
        QCOMPARE(m->session().RepDisk().value(lecteurs->currentText()), QDir::currentPath());
        // Captions come from the language file.
        QCOMPARE(t.controle<QMenu>("Menu1")->title(), m->Libelle(3));
        QCOMPARE(t.controle<QAction>("Papierpeint1")->text(), m->Libelle(406) + "...");
        QCOMPARE(t.controle<QAction>("Optionsgnrales1")->text(), m->Libelle(165) + "\tF5");
        // The modification alert takes no height at start, and the help button shows no caption.
        QCOMPARE(t.controle<QLabel>("AlerteModif")->height(), 0);
        QVERIFY(t.controle<QToolButton>("BtAide")->text().isEmpty());
        // The splash lives until the end of the start sequence only.
        auto splash = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("TfrmSplash"))
                    return true;
            return false;
        };
        // Polled, because the splash goes away only once the start sequence has finished.
        QTRY_VERIFY(!splash());
    }

    // Closing writes the settings in a fixed order: the first and last writes are checked by their
    // label names, and there must be 30 of them.
    void fermetureEcritLesReglagesDansLOrdre() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        m->close();
        QVERIFY(!m->isVisible());
        QCOMPARE(t.stockage->ecritures.first(), m->Libelle(53));
        QCOMPARE(t.stockage->ecritures.last(), m->Libelle(388));
        QCOMPARE(t.stockage->ecritures.size(), 30);
        // The stored width is the designed width, since the window was never resized.
        QCOMPARE(t.stockage->valeurs.value("Lumeo6/" + m->Libelle(59)), QString::number(tailleConcue(m).width()));
        QCOMPARE(t.stockage->valeurs.value("Lumeo6/" + m->Libelle(381)), QStringLiteral("Arial"));
        QVERIFY(t.invite.posees.isEmpty());
    }

    // With `echecALEcriture` set to 2, closing stops after two writes and reports the failure in a
    // single message.
    void echecDEcritureALaFermeture() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        t.stockage->echecALEcriture = 2;
        m->close();
        QVERIFY(!m->isVisible());
        QCOMPARE(t.stockage->ecritures.size(), 2);
        QCOMPARE(t.invite.posees.size(), 1);
        QCOMPARE(t.invite.posees[0].texte, QString::fromUtf8("erreur sauvegarde paramètres"));
    }

    // Stored settings are read at start; out-of-range or unreadable ones are replaced, and the
    // readable ones are applied.
    void reglagesLusEtAppliques() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        t.reglagesInitiaux = {{"Gauche", "-5"},        {"Largeur", "abc"},
                              {"Police", "DejaVu Sans"}, {"Taille", "14"},
                              {"CoulImg", "255"},       {"PasZoom", "3"},
                              {"TriFic_PosTab", "1"}};
        TMain* m = t.demarre();
        const QRect ecran = m->screen()->geometry();
        // Left -5 ends at x 10, and the unreadable width "abc" gives the screen's width less 10;
        // the height is likewise the screen's less 10.
        QCOMPARE(m->pos(), QPoint(10, 10));
        QCOMPARE(m->size(), QSize(ecran.width() - 10, ecran.height() - 10));
        // Font family and size come from "Police" and "Taille", the colour 255 shows as red, and
        // "PasZoom" 3 gives a zoom step of 100.
        QCOMPARE(t.controle<QWidget>("Fichiers")->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(t.controle<QWidget>("Fichiers")->font().pointSize(), 14);
        QCOMPARE(t.controle<PictureView>("reducimage")->background(),
                 QColor(Qt::red));
        QCOMPARE(m->commandesZoom().PasZoom(), 100);
        // "TriFic_PosTab" 1 puts the tabs at the bottom.
        QCOMPARE(t.controle<QTabWidget>("PageControl1")->tabPosition(), QTabWidget::South);
    }

    // With no language file, the start is fatal. Two messages follow: the missing file, then the
    // start failure with a simple button. Closing afterwards writes no setting.
    void fichierDeLangueAbsentEstFatal() {
        LumeoDeTest t;
        TMain* m = t.demarre();
        QVERIFY(m->finFatale());
        QCOMPARE(t.invite.posees.size(), 2);
        QVERIFY(t.invite.posees[0].texte.contains(Gamelle::texte(Gamelle::FichierLangueAbsent)));
        QVERIFY(t.invite.posees[1].texte.contains(Gamelle::texte(Gamelle::EchecDemarrage)));
        QCOMPARE(t.invite.posees[1].boutons, Boutons::Simple);
        m->close();
        QVERIFY(t.stockage->ecritures.isEmpty());
    }

    // A 481-label file whose entry 5 is empty makes the start fatal; the first message cites 4 for
    // that emptied entry.
    void ligneVideEstFatale() {
        LumeoDeTest t;
        QVERIFY(ecrisFichier(t.prog() + QString::fromUtf8("français.lng"),
                             fichierLangue(481, {{5, ""}})));
        TMain* m = t.demarre();
        QVERIFY(m->finFatale());
        QCOMPARE(t.invite.posees.size(), 2);
        QVERIFY(t.invite.posees[0].texte.startsWith(" " + Gamelle::texte(Gamelle::LibelleVide) +
                                                     " (4 vide)\r"));
        m->close();
        QVERIFY(t.stockage->ecritures.isEmpty());
    }

    // Through the real message boxes, answered as a person would: the program ends after
    // them, before its event loop would keep an empty window, and writes no setting.
    void debutFatalTermineLeProgramme_data() {
        QTest::addColumn<bool>("avecFichier");
        QTest::newRow("fichier absent") << false;
        QTest::newRow("ligne 5 vide") << true;
    }
    // Each row is run through the real message boxes rather than the recording invite.
    void debutFatalTermineLeProgramme() {
        QFETCH(bool, avecFichier);
        LumeoDeTest t;
        if (avecFichier)
            QVERIFY(ecrisFichier(t.prog() + QString::fromUtf8("français.lng"),
                                 fichierLangue(481, {{5, ""}})));
        // InviteFenetres replaces the recording invite, so the messages appear as real modal
        // boxes.
        InviteFenetres boites;
        t.inviteReelle = &boites;
        // The window is only built here; executeProgramme runs it and returns its exit code.
        TMain* m = t.construit();
        int reponses = 0;
        QTimer repond;
        // Every 20 ms, any active message box is answered with its default button, and each answer
        // is counted.
        connect(&repond, &QTimer::timeout, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++reponses;
                boite->defaultButton()->click();
            }
        });
        repond.start(20);
        // If the program hung, the test would still end after 10 s with exit code 99, so the
        // expected 1 would fail.
        QTimer garde; // should the program keep running, the test ends all the same
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        garde.start(10000);
        // Exit code 1 after exactly two answered messages, and no setting written.
        QCOMPARE(executeProgramme(*m), 1);
        QCOMPARE(reponses, 2);
        QVERIFY(t.stockage->ecritures.isEmpty());
    }

    // A 481-label file is readable up to its last label; asking for one more makes the run fatal
    // afterwards, not at start.
    void libelleAuDelaDeLaFinEstFatal() {
        LumeoDeTest t;
        QVERIFY(ecrisFichier(t.prog() + QString::fromUtf8("français.lng"),
                             fichierLangue(481, {{51, "Lumeo6"}})));
        TMain* m = t.demarre();
        QVERIFY(!m->finFatale());
        QCOMPARE(m->Libelle(481), QString::fromUtf8("Libellé 481"));
        // Cleared so that only the message raised by reading label 482 is counted.
        t.invite.posees.clear();
        QCOMPARE(m->Libelle(482), QString());
        // The message gives the label asked for and the file's count: 482 / 481.
        QVERIFY(m->finFatale());
        QCOMPARE(t.invite.posees.size(), 1);
        QVERIFY(t.invite.posees[0].texte.startsWith(
            QString::fromUtf8(" Lecture de libellés au-delà de fin de fichier... 482 / 481\r")));
        m->close();
        QVERIFY(t.stockage->ecritures.isEmpty());
    }

    // A file name holding a space reaches the program as two arguments, "…/mon" and "image.jpg",
    // and is read as one path.
    void ligneDeCommandeDeDeuxMots() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString photos = t.racine.path() + "/photos";
        QDir().mkpath(photos);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (const char* nom : {"/autre.jpg", "/mon image.jpg", "/zèbre.png"})
            QVERIFY(imaging::writeImage(photos + QString::fromUtf8(nom), image, {}).isEmpty());
        // The named file's folder becomes current and is kept as `dernierRep`.
        TMain* m = t.demarre({photos + "/mon", "image.jpg"});
        QVERIFY(t.invite.posees.isEmpty());
        QCOMPARE(QDir::currentPath(), photos);
        QCOMPARE(m->session().parametres().dernierRep, photos);
        auto* fichiers = t.controle<QListWidget>("Fichiers");
        // All three files are listed; only "mon image.jpg" is selected, at row 1, between
        // autre.jpg and zèbre.png.
        QCOMPARE(fichiers->count(), 3);
        QCOMPARE(fichiers->selectedItems().size(), 1);
        QCOMPARE(fichiers->selectedItems().first()->text(), QStringLiteral("mon image.jpg"));
        QCOMPARE(fichiers->currentRow(), 1);
        QVERIFY(t.controle<QMenu>("Fichier")->isEnabled());
    }

    // Two files differing only by case are two files: the one named is the one shown.
    void ligneDeCommandeNomExactDAbord() {
        // "A.png" and "a.png" sit in one folder; each name is started in its own LumeoDeTest, so
        // one start cannot affect the other.
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString photos = t.racine.path() + "/photos";
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(QDir().mkpath(photos));
        for (const char* nom : {"/A.png", "/a.png"})
            QVERIFY(imaging::writeImage(photos + QString::fromUtf8(nom), image, {}).isEmpty());
        // Both orders are tried, so the match cannot depend on which file comes first in the
        // listing.
        for (const char* nom : {"a.png", "A.png"}) {
            LumeoDeTest u;
            u.copieLangueFrancaise();
            TMain* m = u.demarre({photos + u'/' + QString::fromUtf8(nom)});
            auto* fichiers = u.controle<QListWidget>("Fichiers");
            QCOMPARE(fichiers->selectedItems().size(), 1);
            const QString attendu = QString::fromUtf8(nom);
            QCOMPARE(fichiers->currentItem()->text(), attendu);
            QCOMPARE(m->parcours().cheminAffiche(), photos + u'/' + attendu);
        }
    }

    // A command-line file that does not exist gives one Ok warning, with label 63.
    void ligneDeCommandeFichierAbsent() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString dernier = t.racine.path() + "/dernier";
        QDir().mkpath(dernier);
        t.reglagesInitiaux = {{"DernierRep", dernier}};
        TMain* m = t.demarre({"/pas/de/tel/fichier.jpg"});
        QCOMPARE(t.invite.posees.size(), 1);
        QCOMPARE(t.invite.posees[0].boutons, Boutons::Ok);
        QCOMPARE(t.invite.posees[0].genre, GenreMessage::Avertissement);
        QCOMPARE(t.invite.posees[0].texte, m->Libelle(63));
        // The start then falls back to the stored last folder.
        QCOMPARE(QDir::currentPath(), dernier);
    }

    // A last folder and a copy folder that do not exist are each reported with their own label,
    // followed by label 66.
    void dossiersInutilisablesRemplacesParCeluiDuProgramme() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        t.reglagesInitiaux = {{"DernierRep", "/pas/de/dossier"}, {"RepCopie", "/ni/celui-ci"}};
        TMain* m = t.demarre();
        QCOMPARE(t.invite.posees.size(), 2);
        QCOMPARE(t.invite.posees[0].texte, m->Libelle(64) + "\r" + m->Libelle(66));
        QCOMPARE(t.invite.posees[1].texte, m->Libelle(65) + "\r" + m->Libelle(66));
        // Both are replaced by the program's folder: as the current folder, in the store and as
        // the copy destination.
        QCOMPARE(QDir::currentPath() + "/", t.prog());
        QCOMPARE(t.stockage->valeurs.value("Lumeo6/DernierRep"), t.prog());
        QCOMPARE(t.stockage->valeurs.value("Lumeo6/RepCopie"), t.prog());
        QCOMPARE(m->commandesDossiers().derniereDestination(), t.prog());
    }

    // A notice file, named by label 48 and placed in the data folder, is shown once and then
    // deleted.
    void avisUniqueMontreUneFoisPuisEfface() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        // The labels are loaded apart from the program, because the notice's name is needed before
        // the program starts.
        TableLibelles l;
        l.charge(cheminLangueFrancaise());
        const QString avis = t.donnees() + l.Libelle(48);
        QVERIFY(ecrisFichier(avis, "x"));
        TMain* m = t.demarre();
        QCOMPARE(t.invite.posees.size(), 1);
        QCOMPARE(t.invite.posees[0].texte, m->Libelle(49) + "\r" + m->Libelle(50));
        QVERIFY(!QFile::exists(avis));
    }

    // Where two items share a shortcut, the key triggers the first item and never the second.
    void raccourcisPartagesVontAuPremierItem() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString photos = t.racine.path() + "/photos";
        QVERIFY(ecrisFichier(photos + "/a.jpg", "x"));
        t.reglagesInitiaux = {{"DernierRep", photos}};
        TMain* m = t.demarre();
        t.controle<QListWidget>("Fichiers")->setCurrentRow(0); // the file commands need a file
        // Shortcuts reach the window only while it is active, so the test waits for that.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        const struct {
            QKeySequence touche;
            const char* premier;
            const char* second;
        } cas[] = {{Qt::Key_F5, "Actualiser1", "Optionsgnrales1"},
                   {QKeySequence(Qt::CTRL | Qt::Key_V), "Crerimageavecpressepapier1", "Editeravec1"},
                   {QKeySequence(Qt::CTRL | Qt::Key_I), "minuscules1", "Imprimer1"}};
        for (const auto& c : cas) {
            QSignalSpy premier(t.controle<QAction>(c.premier), &QAction::triggered);
            QSignalSpy second(t.controle<QAction>(c.second), &QAction::triggered);
            QTest::keySequence(m, c.touche);
            QCOMPARE(premier.count(), 1);
            QCOMPARE(second.count(), 0);
        }
    }

    // A window shrunk below its designed size grows back to it, except while the progress gauge
    // shows an operation.
    void fenetreRevientALaTailleMinimale() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        m->resize(640, 600);
        m->resize(400, 300);
        // Polled, because the size comes back after events run, not during `resize`.
        QTRY_COMPARE(m->size(), tailleConcue(m));
        t.controle<QProgressBar>("Gauge2")->setValue(40); // an operation runs
        m->resize(400, 300);
        // The smaller size arrives (as small as the layouts allow), and nothing puts it back
        // while the operation runs.
        QTRY_VERIFY(m->height() < 505);
        const QSize reduite = m->size();
        QCoreApplication::processEvents();
        QCOMPARE(m->size(), reduite);
        // The gauge is set back to 0, so the window no longer counts as busy.
        t.controle<QProgressBar>("Gauge2")->setValue(0);
    }

    // Opening the menu renames the visual-search item after the selection. With nothing selected
    // it searches everywhere; with files selected it searches the selection.
    void menuCommandes() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        const QString photos = t.racine.path() + "/photos";
        QVERIFY(ecrisFichier(photos + "/a.jpg", "x"));
        QVERIFY(ecrisFichier(photos + "/b.jpg", "x"));
        t.reglagesInitiaux = {{"DernierRep", photos}};
        TMain* m = t.demarre();
        auto* recherche = t.controle<QAction>("Recherchevisuelle1");
        auto* fichiers = t.controle<QListWidget>("Fichiers");
        fichiers->clearSelection();
        m->Menu1Click();
        QVERIFY(recherche->isEnabled());
        QCOMPARE(recherche->text(), QStringLiteral("Recherche visuelle..."));
        fichiers->selectAll();
        m->Menu1Click();
        QCOMPARE(recherche->text(), QStringLiteral("Recherche dans sélection..."));
    }

    // Every control wired to a command has a row in the command rule, so that no button, menu
    // item or pop-up twin stays enabled while the command it runs is not allowed; each control
    // has one feature that owns it.
    void chaqueCommandeALaRegle() {
        // Each control wired to a command must have an entry in the command rule and an owner.
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        const QStringList commandes = m->proprietaires().commandes();
        // More than 50 commands shows the owner list was really filled.
        QVERIFY(commandes.size() > 50);
        // The default situation is used here only for the rule's keys.
        const QMap<QString, bool> etat = etatCommandes(SituationCommandes{});
        for (const QString& nom : commandes) {
            QVERIFY2(etat.contains(nom), qPrintable(nom));
            QVERIFY2(!m->proprietaires().proprietaire(nom).isEmpty(), qPrintable(nom));
        }
        // A menu item follows the button that names its command.
        SituationCommandes montree;
        montree.commandesActives = true;
        montree.nbSelectionnes = 1;
        // Checked both with nothing allowed and with commands active and one file selected, so
        // equal values are not a coincidence of all-false.
        for (const SituationCommandes& s : {SituationCommandes{}, montree}) {
            const QMap<QString, bool> e = etatCommandes(s);
            QCOMPARE(e.value("CopierFic"), e.value("CopieFic"));
            QCOMPARE(e.value("PMSupprimer"), e.value("Poubelle"));
        }
    }

    // Hovering a control puts its hint in the message bar.
    void bullesDansLaBarreDeMessages() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        auto* ms = t.controle<QLabel>("Ms");
        // Sends an Enter event to the named control and returns what the message bar then shows.
        auto survole = [&](const char* nom) {
            QEvent entree(QEvent::Enter);
            QCoreApplication::sendEvent(t.controle<QWidget>(nom), &entree);
            return ms->text();
        };
        // What the message bar, the name bar and the information fields show is what a screen
        // reader reads of them.
        for (const char* nom : {"Ms", "NomImage", "DimensionsImage", "DateFic"}) {
            // Each field's accessible name must match its text after it is set.
            auto* champ = t.controle<QLabel>(nom);
            champ->setText(QStringLiteral("texte de %1").arg(nom));
            QCOMPARE(QAccessible::queryAccessibleInterface(champ)->text(QAccessible::Name),
                     champ->text());
        }
        QCOMPARE(survole("CopieFic"), m->Libelle(127));
        QCOMPARE(survole("redim169"), m->Libelle(427) + " (16:9)");
        QCOMPARE(survole("CurZoom"), m->Libelle(429));
        QCOMPARE(survole("SpeedButton1"), QString::fromUtf8("Gestion des liens d'accès direct"));
        QCOMPARE(survole("BtQuitter"), QStringLiteral("EXIT"));
        QCOMPARE(survole("BtAide"), QString());
        // Hovering the file list shows the current folder.
        QCOMPARE(survole("Fichiers"), m->parcours().RepCourant());
        t.controle<QToolButton>("Crop")->setChecked(true);
        // In crop mode, hovering ZoomIn does not change what CurZoom then shows.
        survole("ZoomIn");
        QCOMPARE(survole("CurZoom"), m->Libelle(359)); // left as it was in crop mode
    }

    // A language chosen in the dialog is written out and takes effect only when the labels are
    // next loaded.
    void choixDeLangueEffectifAuChargementSuivant() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        QFile::copy(QStringLiteral(LUMEO_SOURCE_DIR "/resources/english.lng"),
                    t.prog() + "english.lng");
        TMain* m = t.demarre();
        const QString francais = m->Libelle(3);
        TLangue* langue = t.fenetres.langue;
        // With the French and English files in the program's folder, the dialog lists two, and its
        // button stays disabled until one is clicked.
        langue->prepare(t.prog());
        auto* bouton = langue->findChild<QPushButton*>("BitBtn1");
        auto* liste = langue->findChild<QListWidget*>("ficslng");
        QVERIFY(!bouton->isEnabled());
        QCOMPARE(liste->count(), 2);
        // The first item's rectangle is taken before the dialog is shown; the click then lands at
        // its centre.
        const QRect premier = liste->visualItemRect(liste->item(0));
        langue->show();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, premier.center());
        QVERIFY(bouton->isEnabled());
        QCOMPARE(langue->choix(), QStringLiteral("english.lng"));
        QTest::mouseClick(bouton, Qt::LeftButton);
        // appliqueChoix writes the choice; ChargeLibelles then reads the labels from libs.txt in
        // the program's folder.
        QVERIFY(langue->appliqueChoix(t.prog(), t.prog()));
        QVERIFY(m->ChargeLibelles());
        QCOMPARE(m->cheminLangue(), t.prog() + "libs.txt");
        QVERIFY(m->Libelle(3) != francais);
        // The menu title follows the new labels, unlike the French label kept from before.
        QCOMPARE(t.controle<QMenu>("Menu1")->title(), m->Libelle(3));
    }
};

QTEST_MAIN(TMainTest)
#include "TMainTest.moc"
