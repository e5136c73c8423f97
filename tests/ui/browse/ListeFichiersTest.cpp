/*
 * Tests of the browsing window's file list. Each test builds a Liste, which writes the named files
 * into the test folder and then starts the program. The tests drive the list, the mask and filter,
 * the navigation buttons, the folder and drive controls, the history and automatic display. They
 * check the window title, the selection, the current folder and the questions the invite records.
 * Liste must be built after init's debutTestUI, which QtTest runs before each test slot.
 */
#include "core/browse/TitreListe.h"
#include "support/DebutTestUI.h"
#include "support/ProgrammeSurPhotos.h"
#include "ui/browse/CommandesParcours.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QFileSystemModel>
#include <QTreeView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A started program showing a folder that the test fills.
struct Liste : ProgrammeSurPhotos {
    // The files are written before demarre, so the first reading of the folder already holds them;
    // files added later only appear after ActuListe or F5.
    explicit Liste(const QStringList& fichiers) {
        for (const QString& nom : fichiers)
            ecrisFichier(chemin(nom), "x");
        demarre();
    }
    QListWidget* fichiers() const { return liste(); }
    // Texts are taken in row order, so comparing against a list also checks the sort order.
    QStringList noms() const {
        QStringList n;
        for (int i = 0; i < fichiers()->count(); ++i)
            n.append(fichiers()->item(i)->text());
        return n;
    }
    QStringList choisis() const {
        QStringList n;
        for (int i = 0; i < fichiers()->count(); ++i)
            if (fichiers()->item(i)->isSelected())
                n.append(fichiers()->item(i)->text());
        return n;
    }
    // The expected title comes from the same titreListe call with labels 403 and 404; for example,
    // titre(2, 0) is two entries with none chosen.
    QString titre(int entrees, int choisis) const {
        return titreListe("Lumeo 6", entrees, m->Libelle(403), choisis, m->Libelle(404));
    }
    // The tool button is found by its object name and receives one left click.
    void clique(const char* bouton) {
        QTest::mouseClick(t.controle<QToolButton>(bouton), Qt::LeftButton);
    }
};

} // namespace

class ListeFichiersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { debutTestUI(); }

    void titreEtCommandesSelonLeNombreDeFichiers() {
        // A lone .txt file is not listed, so the list is empty, the title counts 0 and 0, and the
        // copy button and Fichier menu are disabled.
        Liste vide({"notes.txt"});
        QCOMPARE(vide.fichiers()->count(), 0);
        QCOMPARE(vide.m->windowTitle(), vide.titre(0, 0));
        QVERIFY(vide.m->windowTitle().contains(" 0 fichier / 0 "));
        QVERIFY(!vide.t.controle<QToolButton>("CopieFic")->isEnabled());
        QVERIFY(!vide.t.controle<QMenu>("Fichier")->isEnabled());

        Liste un({"a.jpg"});
        QCOMPARE(un.m->windowTitle(), un.titre(1, 0));
        Liste deux({"a.jpg", "b.png"});
        QCOMPARE(deux.m->windowTitle(), deux.titre(2, 0));
        QVERIFY(deux.m->windowTitle().contains(" 2 fichiers / 0 "));
        // Choosing any row enables the file commands; the current folder is reported with a
        // trailing slash.
        deux.fichiers()->setCurrentRow(1);
        QVERIFY(deux.t.controle<QToolButton>("CopieFic")->isEnabled());
        QVERIFY(deux.t.controle<QMenu>("Fichier")->isEnabled());
        QCOMPARE(deux.m->parcours().RepCourant(), deux.dossier + "/");
    }

    // What the list offers the other features: a signal when it is read again and one when
    // its selection changes, whatever caused them.
    void signauxDeLaListe() {
        Liste l({"a.jpg", "b.png"});
        // The spies are attached before any change, so both counts start at zero.
        QSignalSpy relue(&l.m->parcours(), &CommandesParcours::listeRelue);
        QSignalSpy selection(&l.m->parcours(), &CommandesParcours::selectionChangee);
        l.fichiers()->setCurrentRow(1);
        // A selection change emits selectionChangee without re-reading the list.
        QVERIFY(selection.count() >= 1);
        QCOMPARE(relue.count(), 0);
        auto* masque = l.t.controle<QLineEdit>("selfics");
        masque->setText("a*");
        // Return in the mask re-reads the list once and keeps only the names matching "a*".
        QTest::keyClick(masque, Qt::Key_Return);
        QCOMPARE(relue.count(), 1);
        QCOMPARE(l.noms(), QStringList({"a.jpg"}));
        // Opening a folder is a second re-read.
        l.m->parcours().ouvreDossier(l.t.racine.path());
        QCOMPARE(relue.count(), 2);
    }

    void masqueEtFiltre() {
        // autre.txt is left out, and arbre.png sorts before avion.jpg.
        Liste l({"avion.jpg", "arbre.png", "bateau.jpg", "autre.txt"});
        QCOMPARE(l.noms(), QStringList({"arbre.png", "avion.jpg", "bateau.jpg"}));
        auto* masque = l.t.controle<QLineEdit>("selfics");
        auto* filtres = l.t.controle<QComboBox>("FilterComboBox1");
        masque->setText("a*");
        QTest::keyClick(masque, Qt::Key_Return);
        QCOMPARE(l.noms(), QStringList({"arbre.png", "avion.jpg"}));
        // The first filter entry's data carries the mask combined with the extensions, such as
        // "a*.png".
        QVERIFY(filtres->itemData(0).toString().contains("a*.png"));
        filtres->setCurrentIndex(filtres->findText("PNG"));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act like a
        // user's choice.
        emit filtres->activated(filtres->currentIndex());
        QCOMPARE(l.noms(), QStringList({"arbre.png"}));
        masque->clear();
        QTest::keyClick(masque, Qt::Key_Return);
        // An emptied mask becomes "*".
        QCOMPARE(masque->text(), QStringLiteral("*"));
        QCOMPARE(filtres->currentText(), QStringLiteral("PNG")); // the chosen filter stays
        filtres->setCurrentIndex(0);
        emit filtres->activated(0);
        // Going back to filter entry 0 lists the three pictures again.
        QCOMPARE(l.noms().size(), 3);
    }

    void frappeAuClavier() {
        Liste l({"Bateau.jpg", "bateau2.jpg", "ile.png", "image.png"});
        l.fichiers()->setFocus();
        QTest::keyClicks(l.fichiers(), "im");
        QCOMPARE(l.choisis(), QStringList({"image.png"}));
        // After "im" plus six x's the typed buffer is full, so "b" starts a new search and lands
        // on bateau2.jpg at row 1.
        QTest::keyClicks(l.fichiers(), "xxxxxxb"); // "imxxxxxx" is full: "b" starts again
        QCOMPARE(l.choisis(), QStringList({"bateau2.jpg"}));
        QCOMPARE(l.fichiers()->currentRow(), 1);
        // Typing only chooses an entry; DernierIndex stays -1 because nothing is shown.
        QCOMPARE(l.m->parcours().DernierIndex(), -1); // chosen, not shown
    }

    void actuListeGardeLaPosition() {
        Liste l({"a.jpg", "b.jpg", "c.jpg"});
        l.fichiers()->setCurrentRow(1);
        QVERIFY(QFile::remove(l.dossier + "/b.jpg"));
        l.m->parcours().ActuListe();
        // The selected b.jpg at row 1 is gone, so the entry now at row 1, c.jpg, is chosen.
        QCOMPARE(l.choisis(), QStringList({"c.jpg"}));
        QCOMPARE(l.m->parcours().DernierIndex(), 1);
        QVERIFY(QFile::remove(l.dossier + "/c.jpg"));
        l.m->parcours().ActuListe();
        // With c.jpg removed, only a.jpg remains and row 1 is out of range, so the selection falls
        // back to a.jpg at row 0.
        QCOMPARE(l.choisis(), QStringList({"a.jpg"}));
        QCOMPARE(l.m->parcours().DernierIndex(), 0);
        // F5 in the list re-reads it too.
        QVERIFY(ecrisFichier(l.dossier + "/d.jpg", "x"));
        QTest::keyClick(l.fichiers(), Qt::Key_F5);
        QCOMPARE(l.noms(), QStringList({"a.jpg", "d.jpg"}));
    }

    void dossiersInaccessiblesMenentAuDossierDuProgramme() {
        Liste l({"a.jpg"});
        // An unreachable folder asks label 74 and falls back to the program's folder, which also
        // becomes the process working directory.
        l.m->parcours().ouvreDossier("/pas/de/tel/dossier");
        QCOMPARE(l.t.invite.posees.size(), 1);
        QCOMPARE(l.t.invite.posees[0].texte, l.m->Libelle(74));
        QCOMPARE(l.m->parcours().RepCourant(), l.t.prog());
        QCOMPARE(QDir::currentPath() + "/", l.t.prog());

        l.m->parcours().ouvreDossier(l.dossier);
        // Removing the open folder and re-reading asks label 44 and returns to the program's
        // folder.
        QVERIFY(QDir(l.dossier).removeRecursively());
        l.m->parcours().ActuListe();
        QCOMPARE(l.t.invite.posees.size(), 2);
        QCOMPARE(l.t.invite.posees[1].texte, l.m->Libelle(44));
        QCOMPARE(l.m->parcours().RepCourant(), l.t.prog());
    }

    void racineEtDossiers() {
        Liste l({"a.jpg"});
        // The root stays "/" without a doubled slash, and the session remembers it as dernierRep.
        l.m->parcours().ouvreDossier("/");
        QCOMPARE(l.m->parcours().RepCourant(), QStringLiteral("/"));
        QCOMPARE(l.m->session().parametres().dernierRep, QStringLiteral("/"));
        QVERIFY(ecrisFichier(l.dossier + "/sous/x.png", "x"));
        l.m->parcours().ouvreDossier(l.dossier);
        auto* dossiers = l.t.controle<QListWidget>("Dossiers");
        // The first entry of the folder list is the parent link "..".
        QCOMPARE(dossiers->item(0)->text(), QStringLiteral(".."));
        l.m->parcours().DossiersDblClick("sous");
        QCOMPARE(l.noms(), QStringList({"x.png"}));
        // Entering a subfolder also moves the process working directory, which has no trailing
        // slash.
        QCOMPARE(QDir::currentPath(), l.dossier + "/sous");
        l.m->parcours().DossiersDblClick("..");
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/");
    }

    void boutonsDeNavigation() {
        Liste l({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
        QVERIFY(!l.t.controle<QToolButton>("DF_Suivant")->isEnabled()); // nothing shown yet
        l.fichiers()->setCurrentRow(2);
        QVERIFY(l.t.controle<QToolButton>("DF_Suivant")->isEnabled());
        // Focus in the mask deselects everything; the window is activated and QTRY_VERIFY waits,
        // because focus changes need an active window.
        l.t.controle<QLineEdit>("selfics")->setFocus(); // deselects everything
        l.m->activateWindow();
        QTRY_VERIFY(l.choisis().isEmpty());
        l.clique("DF_Suivant"); // nothing selected: the first
        QCOMPARE(l.choisis(), QStringList({"a.jpg"}));
        l.clique("DF_Suivant");
        QCOMPARE(l.choisis(), QStringList({"b.jpg"}));
        // Each click of DF_selectionne adds the next entry to the selection, here c.jpg and then
        // d.jpg.
        l.clique("DF_selectionne");
        l.clique("DF_selectionne");
        QCOMPARE(l.choisis(), QStringList({"b.jpg", "c.jpg", "d.jpg"}));
        l.clique("DF_selectionne"); // the focused entry is the last: nothing
        QCOMPARE(l.fichiers()->currentRow(), 3);
        l.clique("DF_Debut");
        // DF_Debut moves the current row to 0 and leaves a, b and c selected.
        QCOMPARE(l.choisis(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(l.fichiers()->currentRow(), 0);
        l.clique("DF_Precedent"); // the first: nothing
        QCOMPARE(l.fichiers()->currentRow(), 0);
        l.clique("DF_Fin");
        QCOMPARE(l.fichiers()->currentRow(), 3);
        l.clique("DF_Precedent");
        QCOMPARE(l.fichiers()->currentRow(), 2);
        QCOMPARE(l.m->parcours().DernierIndex(), 2);
        // While an operation runs, nothing moves.
        l.t.controle<QProgressBar>("Gauge2")->setValue(10);
        l.clique("DF_Debut");
        QCOMPARE(l.fichiers()->currentRow(), 2);
        l.t.controle<QProgressBar>("Gauge2")->setValue(0);
    }

    void masqueAuFocusDeselectionneEtTitreAuRelachement() {
        Liste l({"a.jpg", "b.jpg"});
        l.m->activateWindow();
        // The click below is only handled once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(l.m));
        auto* liste = l.fichiers();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(1)).center());
        // Clicking the centre of row 1 selects b.jpg, and the title counts 2 entries with 1
        // chosen.
        QCOMPARE(l.m->windowTitle(), l.titre(2, 1));
        l.t.controle<QLineEdit>("selfics")->setFocus();
        QVERIFY(l.choisis().isEmpty());
        // Focus in the mask clears both the selection and the current row.
        QCOMPARE(liste->currentRow(), -1);
    }

    void lecteursEtGestionnaireDeFichiers() {
        Liste l({"a.jpg"});
        auto* lecteurs = l.t.controle<QComboBox>("Lecteurs");
        const QString lecteur = lecteurs->currentText();
        // RepDisk maps the drive name shown in Lecteurs to the folder opened on that drive.
        QCOMPARE(l.m->session().RepDisk().value(lecteur), l.dossier);
        l.m->parcours().ouvreDossier(l.t.prog());
        l.m->parcours().LecteursClick(
            lecteurs->currentIndex()); // back to the folder remembered there
        // The program folder, the last one opened on that drive, is where the drive click leads.
        QCOMPARE(l.m->parcours().RepCourant(), l.t.prog());
        l.m->parcours().ouvreDossier(l.dossier);
        l.clique("ExploFics");
        // ExploFics records exactly one launch: xdg-open with the current folder and its trailing
        // slash.
        QCOMPARE(l.t.programmesLances,
                 QList<QStringList>({{QStringLiteral("xdg-open"), l.dossier + "/"}}));
    }

    void arbreDesDossiers() {
        Liste l({"a.jpg"});
        QVERIFY(ecrisFichier(l.dossier + "/sous/x.png", "x"));
        auto* arbre = l.t.controle<QTreeView>("Arbre");
        auto* modele = qobject_cast<QFileSystemModel*>(arbre->model());
        QVERIFY(modele);
        auto* filtres = l.t.controle<QComboBox>("FilterComboBox1");
        filtres->setCurrentIndex(1);
        arbre->setCurrentIndex(modele->index(l.dossier + "/sous"));
        l.m->parcours().ArbreDblClick();
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/sous/");
        // Opening a folder from the tree resets the filter to entry 0 and lists that folder's
        // files.
        QCOMPARE(filtres->currentIndex(), 0);
        QCOMPARE(l.noms(), QStringList({"x.png"}));
        // A folder that went away changes nothing and says nothing.
        arbre->setCurrentIndex(modele->index(l.dossier));
        QVERIFY(QDir(l.dossier).removeRecursively());
        l.m->parcours().ArbreDblClick();
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/sous/");
        QVERIFY(l.t.invite.posees.isEmpty());
        // Changing drive from a folder that went away: label 70, then the program's folder.
        l.m->parcours().LecteursClick(l.t.controle<QComboBox>("Lecteurs")->currentIndex());
        QCOMPARE(l.t.invite.posees.size(), 1);
        QCOMPARE(l.t.invite.posees[0].texte, l.m->Libelle(70));
        QCOMPARE(l.t.invite.posees[0].genre, GenreMessage::Erreur);
    }

    void historique() {
        Liste l({"a.jpg", "B&B.jpg"});
        auto* histo = l.t.controle<QMenu>("MenuHisto");
        l.m->parcours().ajouteHistorique(l.dossier + "/a.jpg");
        l.m->parcours().ajouteHistorique(l.dossier + "/B&B.jpg");
        l.m->parcours().ajouteHistorique(l.dossier + "/a.jpg");
        l.m->parcours().ajouteHistorique(l.dossier + "/A.jpg"); // differs by case: another item
        // a.jpg added twice gives one item, while A.jpg is separate, so there are three items plus
        // the separator.
        QCOMPARE(histo->actions().size(), 4); // three items above the separator
        QCOMPARE(histo->actions().at(1)->data().toString(), l.dossier + "/B&B.jpg");
        // The menu text doubles "&" so that it is not read as a shortcut mark; the data keeps the
        // real path.
        QCOMPARE(histo->actions().at(1)->text(), l.dossier + "/B&&B.jpg");
        QVERIFY(histo->actions().last()->isSeparator());
        l.m->parcours().ouvreDossier(l.t.prog());
        l.t.controle<QTabWidget>("PageControl1")->setCurrentIndex(2);
        histo->actions().at(1)->trigger();
        QCOMPARE(l.m->parcours().RepCourant(), l.dossier + "/");
        QCOMPARE(l.choisis(), QStringList({"B&B.jpg"}));
        // An item chosen from tab 2 opens its folder, selects the file and brings tab 0 forward.
        QCOMPARE(l.t.controle<QTabWidget>("PageControl1")->currentIndex(), 0);
        QVERIFY(QFile::remove(l.dossier + "/a.jpg"));
        histo->actions().at(2)->trigger();
        QCOMPARE(l.t.controle<QLabel>("Ms")->text(), QString::fromUtf8("Erreur -  fichier non trouvé"));
        // After the lookup fails, the message bar shows the error and the history still has four
        // actions.
        QCOMPARE(histo->actions().size(), 4);
    }

    void affichageAutomatiqueBascule() {
        Liste l({"a.jpg", "b.jpg", "c.jpg"});
        auto* visu = l.t.controle<QAction>("VisuAuto");
        l.fichiers()->setCurrentRow(2);
        visu->trigger();
        // Switching automatic display off keeps c.jpg selected and DernierIndex at 2.
        QVERIFY(!visu->isChecked());
        QCOMPARE(l.choisis(), QStringList({"c.jpg"}));
        QCOMPARE(l.m->parcours().DernierIndex(), 2);
        visu->trigger();
        QVERIFY(visu->isChecked());
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ListeFichiersTest)
#include "ListeFichiersTest.moc"
