// The main menu and the two pop-up menus of the main window.
#include "TMain.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/PictureView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>

namespace {

// A key given to two items acts on the first in menu order; the second only shows it, as
// "text<TAB>key", which QMenu draws in the shortcut column without binding it.
constexpr const char* RaccourciAffiche = "raccourciAffiche";

// Adds a text item to the menu and gives it an object name, which other code uses to look it up
// (for example `findChild<QAction*>("ZoomIn1")` when the zoom signals are connected). A key is
// bound only when one is given, so items added without a key have no shortcut at all.
QAction* item(QMenu* menu, const char* nom, const QString& texte, const QKeySequence& touche = {}) {
    auto* a = menu->addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    if (!touche.isEmpty())
        a->setShortcut(touche);
    return a;
}

// Builds an item whose key is shown but never bound. The key is stored as native text in the
// property, and the caption gets it after a tab. The item's own text has no shortcut, so the key
// acts on the item that binds it. For example, "Éditer avec..." shows Ctrl+V, but pressing Ctrl+V
// triggers "Créer image avec presse-papiers".
QAction* itemRaccourciPartage(QMenu* menu, const char* nom, const QString& texte,
                              const QKeySequence& touche) {
    auto* a = item(menu, nom, texte);
    // The property is stored so that metTexteItem can put the shown key back whenever the caption
    // changes later.
    a->setProperty(RaccourciAffiche, touche.toString(QKeySequence::NativeText));
    a->setText(texte + u'\t' + a->property(RaccourciAffiche).toString());
    return a;
}

// Creates a named menu owned by the given parent without adding it anywhere. Each caller then adds
// it to the bar or to another menu, or pops it up itself.
QMenu* menu(QWidget* parent, const char* nom, const QString& titre) {
    auto* m = new QMenu(titre, parent);
    m->setObjectName(QString::fromLatin1(nom));
    return m;
}

} // namespace

// Sets an item's caption, keeping the shown key of an item that shares its key with another.
void metTexteItem(QAction* action, const QString& texte) {
    // An empty property means the item binds its key normally, or has none, so the caption is used
    // as given. Otherwise the tab and the shown key are appended again, so a new caption never
    // loses the key.
    const QString touche = action->property(RaccourciAffiche).toString();
    action->setText(touche.isEmpty() ? texte : texte + u'\t' + touche);
}

// Only a few items are connected here. The rest are reached by object name in other code, such as
// connecteModif binding "Paramresimages1", "Sauvesuiv1" and "SauvPrec1". Their names therefore
// have to stay as they are.
void TMain::construitMenus() {
    auto* barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu1"));

    z_.menu1 = menu(barre, "Menu1", QStringLiteral("&Commandes"));
    // F5 is bound here. "Options générales..." later only shows F5, so pressing it refreshes.
    item(z_.menu1, "Actualiser1", QStringLiteral("Actualiser"), Qt::Key_F5);
    item(z_.menu1, "Ouvririmage1", QStringLiteral("Ouvrir une image..."), Qt::Key_F2);
    // The action is kept so that Menu1Click can change its caption each time the menu opens.
    z_.rechercheVisuelle =
        item(z_.menu1, "Recherchevisuelle1", QStringLiteral("Recherche visuelle..."));
    item(z_.menu1, "Recherchesurnom1", QStringLiteral("Recherche sur nom"));
    // This is the item that really receives Ctrl+V. The "Éditer avec..." entry in Fichier only
    // displays it.
    item(z_.menu1, "Crerimageavecpressepapier1", QStringLiteral("Créer image avec presse-papiers"),
         QKeySequence(Qt::CTRL | Qt::Key_V));
    item(z_.menu1, "Scanner", QStringLiteral("Scanner..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    item(z_.menu1, "Capturevido1", QStringLiteral("Capture vidéo"));
    z_.menu1->addSeparator();
    item(z_.menu1, "Gestionnairedefichiers1", QStringLiteral("Gestionnaire de fichiers"),
         QKeySequence(Qt::CTRL | Qt::Key_F));
    // Quitter is one of the few items wired directly in this method, to QuitterClick through F12
    // or a click.
    auto* quitter = item(z_.menu1, "Quitter", QStringLiteral("Quitter"), Qt::Key_F12);
    connect(quitter, &QAction::triggered, this, [this] { QuitterClick(); });
    z_.menu1->addSeparator();
    // These items are created only to exist under their names. They have no key and are never
    // shown.
    item(z_.menu1, "Nouvellefentre", QStringLiteral("Nouvelle fenêtre"))->setVisible(false);
    item(z_.menu1, "Fenetresuivante1", QStringLiteral("Fenêtre suivante"))->setVisible(false);
    // Menu1Click runs on every opening, so the clipboard check and the enabled states reflect the
    // moment the menu is shown.
    connect(z_.menu1, &QMenu::aboutToShow, this, [this] { Menu1Click(); });
    barre->addMenu(z_.menu1);

    z_.fichier = menu(barre, "Fichier", QStringLiteral("&Fichier"));
    item(z_.fichier, "Copier1", QStringLiteral("Copier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    item(z_.fichier, "CopierFic", QStringLiteral("Copier vers..."), Qt::Key_Insert);
    item(z_.fichier, "SupprimerFic", QStringLiteral("Supprimer"), Qt::Key_Delete);
    item(z_.fichier, "RenommerFic", QStringLiteral("Renommer"), QKeySequence(Qt::CTRL | Qt::Key_R));
    item(z_.fichier, "DeplaceFic", QStringLiteral("Déplacer vers..."),
         QKeySequence(Qt::CTRL | Qt::Key_D));
    item(z_.fichier, "Dupliquer1", QStringLiteral("Dupliquer"),
         QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    z_.fichier->addSeparator();
    item(z_.fichier, "minuscules1", QStringLiteral("nom en minuscules"),
         QKeySequence(Qt::CTRL | Qt::Key_I));
    item(z_.fichier, "NOMENMAJUSCULES1", QStringLiteral("NOM EN MAJUSCULES"),
         QKeySequence(Qt::CTRL | Qt::Key_A));
    item(z_.fichier, "jpegjpg1", QStringLiteral(".jpeg > .jpg"));
    item(z_.fichier, "Papierpeint1", QStringLiteral("Papier peint..."));
    item(z_.fichier, "VoiranimationGIF", QStringLiteral("Voir animation..."));
    item(z_.fichier, "Rechercheidentiques1", QStringLiteral("Recherche identiques"));
    z_.fichier->addSeparator();
    item(z_.fichier, "ExecuterFic", QStringLiteral("Exécuter"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // Ctrl+V already belongs to "Créer image avec presse-papiers" in the first menu. Here it is
    // display text only.
    itemRaccourciPartage(z_.fichier, "Editeravec1", QStringLiteral("Éditer avec..."),
                         QKeySequence(Qt::CTRL | Qt::Key_V));
    itemRaccourciPartage(z_.fichier, "Imprimer1", QStringLiteral("Imprimer..."),
                         QKeySequence(Qt::CTRL | Qt::Key_I));
    barre->addMenu(z_.fichier);

    auto* histo = menu(barre, "MenuHisto", QStringLiteral("Historique"));
    // The history menu starts with only a separator item named "hist".
    item(histo, "hist", QStringLiteral("-"))->setSeparator(true);
    barre->addMenu(histo);

    auto* options = menu(barre, "Options1", QStringLiteral("&Options"));
    // Automatic display starts checked. The security item below starts unchecked.
    z_.visuAuto = item(options, "VisuAuto", QStringLiteral("Affichage automatique"));
    z_.visuAuto->setCheckable(true);
    z_.visuAuto->setChecked(true);
    z_.secu = item(options, "secu", QStringLiteral("Sécurité en modification"));
    z_.secu->setCheckable(true);
    options->addSeparator();
    item(options, "Paramresimages1", QStringLiteral("Paramètres images"), Qt::Key_F4);
    // F5 is displayed here but triggers Actualiser. The item itself is reached by click, which
    // opens the options dialog.
    auto* optionsGenerales = itemRaccourciPartage(
        options, "Optionsgnrales1", QStringLiteral("Options générales..."), Qt::Key_F5);
    connect(optionsGenerales, &QAction::triggered, this, [this] { Options1Click(); });
    options->addSeparator();
    // The language item is connected but hidden, so the user cannot reach it.
    auto* langue = item(options, "Language1", QStringLiteral("Language"));
    langue->setVisible(false);
    connect(langue, &QAction::triggered, this, [this] { Language1Click(); });
    barre->addMenu(options);

    auto* aide = menu(barre, "Aide", QStringLiteral("&Aide"));
    // F1 opens help on subject 1.
    connect(item(aide, "Aide1", QStringLiteral("Aide"), Qt::Key_F1), &QAction::triggered, this,
            [this] { AfficheAide(1); });
    item(aide, "Apropos1", QStringLiteral("A propos..."), QKeySequence(Qt::CTRL | Qt::Key_Z));
    barre->addMenu(aide);

    // Hidden menu: its keys still act, so its items are also the window's own actions.
    auto* raccourcis = menu(barre, "Raccourcis1", QStringLiteral("<Raccourcis>"));
    // Ctrl+F1 and Ctrl+F2 are tied by name in connecteModif to saving followed by a step to the
    // next or previous entry.
    addAction(item(raccourcis, "Sauvesuiv1", QStringLiteral("Sauver et suivante"),
                   QKeySequence(Qt::CTRL | Qt::Key_F1)));
    addAction(item(raccourcis, "SauvPrec1", QStringLiteral("Sauver et précédente"),
                   QKeySequence(Qt::CTRL | Qt::Key_F2)));
    // addMenu returns the menu's own action. Hiding that action removes the title from the bar.
    barre->addMenu(raccourcis)->setVisible(false);
}

// Builds the picture pop-up and the file-list pop-up. Both are owned by the window and opened on a
// right-click request, but only when the matching test accepts the current situation. Their titles
// are empty because they never sit in the bar.
void TMain::construitMenusSurgissants() {
    auto* image = menu(this, "PopupImage", QString());
    item(image, "Crop1", QStringLiteral("Rogner"));
    // The Zoom submenu belongs to the picture pop-up. Its four items are connected by name in
    // connecteZoom, which must therefore run after this method.
    auto* zoom = menu(image, "Zoom2", QStringLiteral("Zoom..."));
    item(zoom, "TailleOrigine1", QStringLiteral("Taille d'origine"));
    item(zoom, "btCentre1", QStringLiteral("Ajuster"));
    item(zoom, "ZoomIn1", QStringLiteral("Zoom +"));
    item(zoom, "ZoomOut1", QStringLiteral("Zoom -"));
    image->addMenu(zoom);
    image->addSeparator();
    item(image, "Paramresimages2", QStringLiteral("Paramètres images"));
    // This item has no key. It opens the same options dialog as the main menu.
    connect(item(image, "Optionsgnrales2", QStringLiteral("Options générales...")),
            &QAction::triggered, this, [this] { Options1Click(); });
    image->addSeparator();
    item(image, "Ajustements1", QStringLiteral("Ajustements"));
    item(image, "Effets1", QStringLiteral("Effets"));
    item(image, "redim1", QStringLiteral("Redimensionner"));
    image->addSeparator();
    item(image, "SauverImage1", QStringLiteral("Enregistrer"));
    item(image, "SauveSous1", QStringLiteral("Enregistrer sous..."));
    // "Plein écran" acts as the fit button: fitted again, or the full-screen viewer when fitted.
    auto* pleinEcran = menu(this, "PopupMenu1", QString());
    auto* pleinEcran1 = item(pleinEcran, "PleinEcran1", QStringLiteral("Plein écran"),
                             QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Adding the action to the window makes Ctrl+F4 act even though its menu is never opened here.
    addAction(pleinEcran1);
    // With a custom policy the view emits a point in its own coordinates. That point is mapped to
    // screen coordinates before popup.
    z_.reducimage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(z_.reducimage, &QWidget::customContextMenuRequested, this,
            [this, image](const QPoint& p) {
                // The menu opens only when ouvrePopupImage accepts the situation. Otherwise the
                // right-click does nothing.
                if (ouvrePopupImage(situation()))
                    image->popup(z_.reducimage->mapToGlobal(p));
            });

    auto* liste = menu(this, "PopupFichiers", QString());
    item(liste, "Copier2", QStringLiteral("Copier"));
    item(liste, "PMCopier", QStringLiteral("Copier vers..."));
    item(liste, "PMSupprimer", QStringLiteral("Supprimer"));
    item(liste, "PMRenommer", QStringLiteral("Renommer"));
    item(liste, "PMDeplacer", QStringLiteral("Déplacer vers..."));
    item(liste, "Dupliq", QStringLiteral("Dupliquer"));
    item(liste, "PMExecuter", QStringLiteral("Exécuter"));
    item(liste, "Editeravec2", QStringLiteral("Éditer avec..."));
    // The file list uses the same scheme: a widget-local point is mapped to the screen, and the
    // menu opens only when ouvrePopupFichiers agrees.
    z_.fichiers->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(z_.fichiers, &QWidget::customContextMenuRequested, this,
            [this, liste](const QPoint& p) {
                if (ouvrePopupFichiers(situation()))
                    liste->popup(z_.fichiers->mapToGlobal(p));
            });
}

// Runs just before the first menu shows. Missing clipboard data counts as "no image", and the flag
// is set before the enabled states are recomputed, which may depend on it. The search caption
// switches only when more than one entry is selected: 2 gives "Recherche dans sélection...", while
// 0 or 1 keeps "Recherche visuelle...".
void TMain::Menu1Click() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    pressePapierImage_ = donnees && donnees->hasImage();
    appliqueEtatCommandes();
    z_.rechercheVisuelle->setText(c_.parcours->NbSelectionnes() > 1
                                      ? QStringLiteral("Recherche dans sélection...")
                                      : QStringLiteral("Recherche visuelle..."));
}
