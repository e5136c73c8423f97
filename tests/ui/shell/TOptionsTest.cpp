/*
 * Drives the options dialog of a started program through Options, which opens it as the menu does
 * and shows it without its own event loop. Options then empties the recorded writes, so each check
 * of t.stockage->ecritures sees only what the dialog wrote. The slots check that Cancel undoes
 * live changes without writing and that a custom colour is kept at OK, written at the program's
 * close and read back by the next start. They also check that OK writes the fields in a fixed
 * order and applies them, and that fields are checked when the focus leaves them. The rest cover
 * the choosers, the font list's delegate, the desktop shortcut, the help buttons, and opening from
 * the menu only while the progress bar is at zero.
 */
#include "ui/shell/TOptions.h"
#include "platform/LanceurBureau.h"
#include "support/DebutTestUI.h"
#include "support/Dialogues.h"
#include "support/LumeoDeTest.h"
#include "support/SaneDeTest.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/picture/PictureView.h"
#include "ui/shell/TAide.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

// Main window controls whose font follows the dialog's size box; the cancel slot expects each at
// 14 and then back at 10.
const char* const Listes[] = {"Lecteurs", "Dossiers", "FilterComboBox1",
                              "Fichiers", "TreeView1", "Arbre"};

// The options dialog of a started program, opened as the menu does and shown without its own
// event loop, so that the test drives it and ends it through its buttons.
struct Options : Dialogue {
    // Test program whose stored settings, answers to questions and file choosers the slots read
    // and preset.
    LumeoDeTest t;
    TMain* m = nullptr;
    // The program's options dialog, taken from t.fenetres.options once the program is started.
    TOptions* d = nullptr;

    // Dialogue gets a lambda rather than d, which is still null here and set only after demarre.
    // reglagesInitiaux must be set before demarre, so the program starts from them.
    explicit Options(const QMap<QString, QString>& reglages = {}) : Dialogue([this] { return d; }) {
        t.copieLangueFrancaise();
        t.reglagesInitiaux = reglages;
        m = t.demarre();
        d = t.fenetres.options;
        d->ouvre();
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        // Cleared after the show, so writes made while starting and opening are not counted as the
        // dialog's.
        t.stockage->ecritures.clear();
    }
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted here
    // to run the dialog's handler as a pick would.
    void choisitCouleur(int index) {
        auto* liste = dans<QComboBox>("CoulImg");
        liste->setCurrentIndex(index);
        emit liste->activated(index);
    }
    // Background of the main window's reducimage view, which follows the colour choice while the
    // dialog is open.
    QColor fondImage() const {
        return t.controle<PictureView>("reducimage")->background();
    }
};

} // namespace

class TOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    // Size 14, red at index 9 and tabs at the bottom all apply at once. Cancel restores 10, grey
    // 0x808080 and tabs at the top, and writes nothing.
    void annulerRemetLaTailleEtLaCouleurSansRienEcrire() {
        Options o;
        QCOMPARE(o.d->windowTitle(), o.m->Libelle(113));
        QCOMPARE(o.dans<QLabel>("LbPolice")->text(), o.m->Libelle(381));
        QCOMPARE(o.dans<QComboBox>("filtres")->count(), 7);
        o.dans<QSpinBox>("taille")->setValue(14);
        for (const char* liste : Listes)
            QCOMPARE(o.t.controle<QWidget>(liste)->font().pointSize(), 14);
        o.choisitCouleur(9); // red
        QCOMPARE(o.fondImage(), QColor(Qt::red));
        o.dans<QRadioButton>("TriFic_PosTab1")->click();
        QCOMPARE(o.t.controle<QTabWidget>("PageControl1")->tabPosition(), QTabWidget::South);
        o.clique("CancelBtn");
        QVERIFY(!o.d->isVisible());
        for (const char* liste : Listes)
            QCOMPARE(o.t.controle<QWidget>(liste)->font().pointSize(), 10);
        QCOMPARE(o.fondImage(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(o.t.controle<QTabWidget>("PageControl1")->tabPosition(), QTabWidget::North);
        QVERIFY(o.t.stockage->ecritures.isEmpty());
    }

    // The last entry opens the colour question, answered with 0x123456 from invite.couleurs.
    void couleurChoisieGardeePuisEcriteALaSortie() {
        QMap<QString, QString> reglages;
        {
            Options o;
            o.t.invite.couleurs = {0x123456u};
            o.choisitCouleur(o.dans<QComboBox>("CoulImg")->count() - 1); // "(Other...)"
            QCOMPARE(o.t.invite.choixPoses, QStringList({"couleur"}));
            QCOMPARE(o.dans<QComboBox>("CoulImg")->currentText(), QStringLiteral("Personnalisée"));
            o.clique("OKBtn");
            QCOMPARE(o.fondImage(), QColor(0x12, 0x34, 0x56));
            o.m->close();
            // The stored number has red in its lowest byte: the colour 0x12, 0x34, 0x56 is written
            // as 0x563412.
            QCOMPARE(o.t.stockage->valeurs.value("Lumeo6/CoulImg"), QString::number(0x563412));
            for (auto it = o.t.stockage->valeurs.begin(); it != o.t.stockage->valeurs.end(); ++it)
                reglages.insert(it.key().mid(7), it.value());
        }
        // mid(7) strips the 7-character "Lumeo6/" prefix, so the keys match what reglagesInitiaux
        // takes at the next start.
        Options suivant(reglages);
        QCOMPARE(suivant.fondImage(), QColor(0x12, 0x34, 0x56));
        // A cancelled colour dialog leaves the former choice.
        suivant.choisitCouleur(suivant.dans<QComboBox>("CoulImg")->count() - 1);
        QCOMPARE(suivant.dans<QComboBox>("CoulImg")->currentText(),
                 QStringLiteral("Personnalisée"));
        QCOMPARE(suivant.fondImage(), QColor(0x12, 0x34, 0x56));
    }

    // The editor path has a space in it and must be stored whole, so ForcEdit can apply to it.
    void okEcritLesOptionsEtLesApplique() {
        Options o;
        const QString dossier = o.t.racine.path() + "/copies/";
        QDir().mkpath(dossier);
        const QString editeur = o.t.racine.path() + "/mon editeur";
        QVERIFY(ecrisFichier(editeur, "#!/bin/sh\n"));
        o.dans<QLineEdit>("Repertoire")->setText(dossier);
        o.dans<QLineEdit>("editeur")->setText(editeur);
        o.dans<QCheckBox>("ForcEdit")->setChecked(true);
        o.dans<QCheckBox>("DesacTaille")->setChecked(true);
        o.dans<QComboBox>("FiltresRedim")->setCurrentIndex(5);
        o.dans<QRadioButton>("adaptimg1")->setChecked(true);
        o.dans<QRadioButton>("TriFic_PosTab1")->click();
        o.dans<QCheckBox>("TriFic_Ouvert")->setChecked(false);
        o.clique("OKBtn");
        QVERIFY(!o.d->isVisible());
        TMain* m = o.m;
        // The writes come in this fixed order, the first four under the names Libelle gives.
        QCOMPARE(o.t.stockage->ecritures,
                 QStringList({m->Libelle(52), m->Libelle(54), m->Libelle(55), m->Libelle(56),
                              "DesacTaille", "FiltreRedim", "adaptimg", "TriFic_PosTab",
                              "TriFic_Ouvert"}));
        const auto valeur = [&](const QString& nom) {
            return o.t.stockage->valeurs.value("Lumeo6/" + nom);
        };
        QCOMPARE(valeur(m->Libelle(52)), dossier);
        QCOMPARE(valeur(m->Libelle(54)), editeur);
        // ForcEdit checked is stored as "1" and TriFic_Ouvert unchecked as "0".
        QCOMPARE(valeur(m->Libelle(55)), QStringLiteral("1"));
        QCOMPARE(valeur("FiltreRedim"), QStringLiteral("5"));
        QCOMPARE(valeur("adaptimg"), QStringLiteral("1"));
        QCOMPARE(valeur("TriFic_Ouvert"), QStringLiteral("0"));
        // OK also applies the values live: the copy folder, the last destination, the editor and
        // the tab position.
        QCOMPARE(m->session().parametres().repCopie, dossier);
        QCOMPARE(m->commandesDossiers().derniereDestination(), dossier);
        QCOMPARE(m->session().editeurCourant(), editeur);
        QVERIFY(m->session().parametres().forceEditeur);
        QCOMPARE(o.t.controle<QTabWidget>("PageControl1")->tabPosition(), QTabWidget::South);
        // The font was not touched: its name stays, even where the list shows a stand-in.
        QCOMPARE(o.t.controle<QWidget>("Fichiers")->font().family(), QStringLiteral("Arial"));
        // The next opening shows what was kept, on the tab shown last.
        o.d->ouvre();
        QCOMPARE(o.dans<QComboBox>("FiltresRedim")->currentIndex(), 5);
        QVERIFY(o.dans<QRadioButton>("adaptimg1")->isChecked());
    }

    // An empty editor disables ForcEdit, and any text enables it again.
    void champsVerifiesEnLesQuittant() {
        Options o;
        auto* editeur = o.dans<QLineEdit>("editeur");
        auto* repertoire = o.dans<QLineEdit>("Repertoire");
        o.dans<QTabWidget>("PageControl1")->setCurrentIndex(1);
        editeur->setFocus();
        editeur->setText(QString());
        QVERIFY(!o.dans<QCheckBox>("ForcEdit")->isEnabled());
        editeur->setText(QStringLiteral("/pas/d/editeur"));
        QVERIFY(o.dans<QCheckBox>("ForcEdit")->isEnabled());
        // Leaving a missing editor raises error Libelle(209), and the focus comes back to the
        // field through later events, hence QTRY.
        repertoire->setFocus();
        QCOMPARE(o.t.invite.posees.size(), 1);
        QCOMPARE(o.t.invite.posees[0].texte, o.m->Libelle(209));
        QCOMPARE(o.t.invite.posees[0].genre, GenreMessage::Erreur);
        QTRY_VERIFY(editeur->hasFocus());
        editeur->setText(QString());
        repertoire->setFocus();
        // A folder that does not exist raises Libelle(210) when the field is left.
        repertoire->setText(QStringLiteral("/pas/de/dossier"));
        editeur->setFocus();
        QCOMPARE(o.t.invite.posees.size(), 2);
        QCOMPARE(o.t.invite.posees[1].texte, o.m->Libelle(210));
        QTRY_VERIFY(repertoire->hasFocus());
        // OK refuses to keep a folder that cannot be entered.
        o.clique("OKBtn");
        QVERIFY(o.d->isVisible());
        QCOMPARE(o.t.invite.posees.size(), 3);
        QVERIFY(o.t.stockage->ecritures.isEmpty());
        o.clique("CancelBtn");
        QVERIFY(!o.d->isVisible());
    }

    // reponsesDestination answers "/tmp/" first and then an empty string, which the second
    // Chercher takes as cancelled.
    void choixParLesSelecteurs() {
        Options o;
        o.t.invite.executables = {QStringLiteral("/usr/bin/env")};
        // "Chercher" asks the destination chooser, starting on the field's folder.
        const QString depart = o.dans<QLineEdit>("Repertoire")->text();
        o.t.fichiers.reponsesDestination = {QStringLiteral("/tmp/"), QString()};
        o.clique("Chercher");
        o.clique("CherEdit");
        // The chooser starts on the folder the field held before the click.
        QCOMPARE(o.t.fichiers.destinations.first().depart, depart);
        QCOMPARE(o.dans<QLineEdit>("Repertoire")->text(), QStringLiteral("/tmp/"));
        QCOMPARE(o.dans<QLineEdit>("editeur")->text(), QStringLiteral("/usr/bin/env"));
        o.clique("Chercher"); // cancelled: unchanged
        QCOMPARE(o.t.fichiers.destinations.size(), 2);
        QCOMPARE(o.dans<QLineEdit>("Repertoire")->text(), QStringLiteral("/tmp/"));
        // Until OK, the chosen folder stays in the field and the last destination remains the
        // program folder.
        QCOMPARE(o.m->commandesDossiers().derniereDestination(),
                 o.t.prog()); // until the options are applied
        // With no scanner configured, BtTwain only shows the message that no source is available.
        configureSaneDeTest({}, QByteArray()); // no scanner at all
        o.clique("BtTwain");
        QCOMPARE(o.t.invite.posees.last().texte,
                 QString::fromUtf8(" Aucune source d'acquisition n'est disponible."));
    }

    // Checking ActivePolices swaps the list's delegate for QFontFamilyDelegate. Hiding and showing
    // the dialog unchecks it again.
    void policesDessineesDansLeurPropreDessin() {
        Options o;
        auto* police = o.dans<QFontComboBox>("Police");
        auto* active = o.dans<QCheckBox>("ActivePolices");
        QVERIFY(!active->isChecked());
        const auto delegue = [&] { return QString(police->itemDelegate()->metaObject()->className()); };
        QCOMPARE(delegue(), QStringLiteral("QStyledItemDelegate"));
        active->setChecked(true);
        QCOMPARE(delegue(), QStringLiteral("QFontFamilyDelegate"));
        o.d->hide();
        o.d->show();
        QVERIFY(!active->isChecked());
    }

    // The first answer, No, writes nothing and leaves the button enabled. The second, Yes, writes
    // the entry and disables the button.
    void raccourciSurLeBureau() {
        Options o;
        o.t.invite.reponses = {Reponse::Non, Reponse::Oui};
        o.clique("CreRac");
        QVERIFY(!QDir(o.t.bureau()).exists());
        QVERIFY(o.dans<QPushButton>("CreRac")->isEnabled());
        o.clique("CreRac");
        QCOMPARE(o.t.invite.posees[0].boutons, Boutons::OuiNonAnnuler);
        QCOMPARE(o.t.invite.posees[0].texte, o.m->Libelle(378));
        QVERIFY(!o.dans<QPushButton>("CreRac")->isEnabled());
        const QString chemin = o.t.bureau() + "/Lumeo 6.desktop";
        QVERIFY(QFileInfo(chemin).isExecutable());
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(fichier.readAll()).split('\n');
        QCOMPARE(lignes.first(), QStringLiteral("[Desktop Entry]"));
        QMap<QString, QString> cles;
        // The header is skipped, and egal > 0 skips lines without '=' or starting with it.
        for (const QString& ligne : lignes.mid(1))
            if (const int egal = ligne.indexOf('='); egal > 0)
                cles.insert(ligne.left(egal), ligne.mid(egal + 1));
        QCOMPARE(cles.value("Type"), QStringLiteral("Application"));
        QCOMPARE(cles.value("Name"), QStringLiteral("Lumeo 6"));
        // Exec quotes the program path so a path with spaces stays one argument.
        QCOMPARE(cles.value("Exec"), '"' + QCoreApplication::applicationFilePath() + '"');
        QCOMPARE(cles.value("Path"), o.t.prog());
        QCOMPARE(cles.value("Icon"), o.t.prog() + "lumeo.svg");
    }

    // Only pages 8 and 26 are copied: HelpBtn shows 8 and AssoFics shows 26, with no message
    // raised.
    void boutonsDAide() {
        Options o;
        QVERIFY(QDir().mkpath(o.t.prog() + "aide"));
        for (const char* page : {"8.html", "26.html"})
            QVERIFY(QFile::copy(QStringLiteral(LUMEO_SOURCE_DIR "/resources/aide/") + page,
                                o.t.prog() + "aide/" + page));
        o.clique("HelpBtn");
        auto* aide = o.m->findChild<TAide*>();
        QVERIFY(aide && aide->isVisible());
        auto* page = aide->findChild<QTextBrowser*>("htmlAide");
        QVERIFY(page->source().path().endsWith("/aide/8.html"));
        QVERIFY(page->toPlainText().contains(QString::fromUtf8("Options générales")));
        o.clique("AssoFics");
        QVERIFY(page->source().path().endsWith("/aide/26.html"));
        QVERIFY(o.t.invite.posees.isEmpty());
    }

    void ouvertureParLeMenuSeulementAuRepos() {
        LumeoDeTest t;
        t.copieLangueFrancaise();
        TMain* m = t.demarre();
        TOptions* d = t.fenetres.options;
        // Gauge2 at 30 keeps Options1Click from opening the dialog.
        t.controle<QProgressBar>("Gauge2")->setValue(30);
        m->Options1Click();
        QVERIFY(!d->isVisible());
        t.controle<QProgressBar>("Gauge2")->setValue(0);
        bool vu = false;
        // The trigger blocks in the dialog's own loop, so a zero-delay timer records the
        // visibility from inside it and rejects the dialog so that trigger returns.
        QTimer::singleShot(0, d, [&] {
            vu = d->isVisible();
            d->reject();
        });
        t.controle<QAction>("Optionsgnrales2")->trigger();
        QVERIFY(vu);
        QVERIFY(!d->isVisible());
    }
};

// One application runs every slot in turn.
QTEST_MAIN(TOptionsTest)
#include "TOptionsTest.moc"
