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

QAction* item(QMenu* menu, const char* nom, const QString& texte, const QKeySequence& touche = {}) {
    auto* a = menu->addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    if (!touche.isEmpty())
        a->setShortcut(touche);
    return a;
}

QAction* itemRaccourciPartage(QMenu* menu, const char* nom, const QString& texte,
                              const QKeySequence& touche) {
    auto* a = item(menu, nom, texte);
    a->setProperty(RaccourciAffiche, touche.toString(QKeySequence::NativeText));
    a->setText(texte + u'\t' + a->property(RaccourciAffiche).toString());
    return a;
}

QMenu* menu(QWidget* parent, const char* nom, const QString& titre) {
    auto* m = new QMenu(titre, parent);
    m->setObjectName(QString::fromLatin1(nom));
    return m;
}

} // namespace

// Sets an item's caption, keeping the shown key of an item that shares its key with another.
void metTexteItem(QAction* action, const QString& texte) {
    const QString touche = action->property(RaccourciAffiche).toString();
    action->setText(touche.isEmpty() ? texte : texte + u'\t' + touche);
}

void TMain::construitMenus() {
    auto* barre = menuBar();
    barre->setObjectName(QStringLiteral("MainMenu1"));

    menu1_ = menu(barre, "Menu1", QStringLiteral("&Commandes"));
    item(menu1_, "Actualiser1", QStringLiteral("Actualiser"), Qt::Key_F5);
    item(menu1_, "Ouvririmage1", QStringLiteral("Ouvrir une image..."), Qt::Key_F2);
    rechercheVisuelle_ =
        item(menu1_, "Recherchevisuelle1", QStringLiteral("Recherche visuelle..."));
    item(menu1_, "Recherchesurnom1", QStringLiteral("Recherche sur nom"));
    item(menu1_, "Crerimageavecpressepapier1",
                                  QStringLiteral("Créer image avec presse-papiers"),
                                  QKeySequence(Qt::CTRL | Qt::Key_V));
    item(menu1_, "Scanner", QStringLiteral("Scanner..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    item(menu1_, "Capturevido1", QStringLiteral("Capture vidéo"));
    menu1_->addSeparator();
    item(menu1_, "Gestionnairedefichiers1", QStringLiteral("Gestionnaire de fichiers"),
         QKeySequence(Qt::CTRL | Qt::Key_F));
    auto* quitter = item(menu1_, "Quitter", QStringLiteral("Quitter"), Qt::Key_F12);
    connect(quitter, &QAction::triggered, this, [this] { QuitterClick(); });
    menu1_->addSeparator();
    item(menu1_, "Nouvellefentre", QStringLiteral("Nouvelle fenêtre"))->setVisible(false);
    item(menu1_, "Fenetresuivante1", QStringLiteral("Fenêtre suivante"))->setVisible(false);
    connect(menu1_, &QMenu::aboutToShow, this, [this] { Menu1Click(); });
    barre->addMenu(menu1_);

    fichier_ = menu(barre, "Fichier", QStringLiteral("&Fichier"));
    item(fichier_, "Copier1", QStringLiteral("Copier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    item(fichier_, "CopierFic", QStringLiteral("Copier vers..."), Qt::Key_Insert);
    item(fichier_, "SupprimerFic", QStringLiteral("Supprimer"), Qt::Key_Delete);
    item(fichier_, "RenommerFic", QStringLiteral("Renommer"), QKeySequence(Qt::CTRL | Qt::Key_R));
    item(fichier_, "DeplaceFic", QStringLiteral("Déplacer vers..."),
         QKeySequence(Qt::CTRL | Qt::Key_D));
    item(fichier_, "Dupliquer1", QStringLiteral("Dupliquer"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    fichier_->addSeparator();
    item(fichier_, "minuscules1", QStringLiteral("nom en minuscules"),
         QKeySequence(Qt::CTRL | Qt::Key_I));
    item(fichier_, "NOMENMAJUSCULES1", QStringLiteral("NOM EN MAJUSCULES"),
         QKeySequence(Qt::CTRL | Qt::Key_A));
    item(fichier_, "jpegjpg1", QStringLiteral(".jpeg > .jpg"));
    item(fichier_, "Papierpeint1", QStringLiteral("Papier peint..."));
    item(fichier_, "VoiranimationGIF", QStringLiteral("Voir animation..."));
    item(fichier_, "Rechercheidentiques1", QStringLiteral("Recherche identiques"));
    fichier_->addSeparator();
    item(fichier_, "ExecuterFic", QStringLiteral("Exécuter"), QKeySequence(Qt::CTRL | Qt::Key_E));
    itemRaccourciPartage(fichier_, "Editeravec1", QStringLiteral("Éditer avec..."),
                         QKeySequence(Qt::CTRL | Qt::Key_V));
    itemRaccourciPartage(fichier_, "Imprimer1", QStringLiteral("Imprimer..."),
                         QKeySequence(Qt::CTRL | Qt::Key_I));
    barre->addMenu(fichier_);

    auto* histo = menu(barre, "MenuHisto", QStringLiteral("Historique"));
    item(histo, "hist", QStringLiteral("-"))->setSeparator(true);
    barre->addMenu(histo);

    auto* options = menu(barre, "Options1", QStringLiteral("&Options"));
    visuAuto_ = item(options, "VisuAuto", QStringLiteral("Affichage automatique"));
    visuAuto_->setCheckable(true);
    visuAuto_->setChecked(true);
    secu_ = item(options, "secu", QStringLiteral("Sécurité en modification"));
    secu_->setCheckable(true);
    options->addSeparator();
    item(options, "Paramresimages1", QStringLiteral("Paramètres images"), Qt::Key_F4);
    auto* optionsGenerales = itemRaccourciPartage(
        options, "Optionsgnrales1", QStringLiteral("Options générales..."), Qt::Key_F5);
    connect(optionsGenerales, &QAction::triggered, this, [this] { Options1Click(); });
    options->addSeparator();
    auto* langue = item(options, "Language1", QStringLiteral("Language"));
    langue->setVisible(false);
    connect(langue, &QAction::triggered, this, [this] { Language1Click(); });
    barre->addMenu(options);

    auto* aide = menu(barre, "Aide", QStringLiteral("&Aide"));
    connect(item(aide, "Aide1", QStringLiteral("Aide"), Qt::Key_F1), &QAction::triggered, this,
            [this] { AfficheAide(1); });
    item(aide, "Apropos1", QStringLiteral("A propos..."), QKeySequence(Qt::CTRL | Qt::Key_Z));
    barre->addMenu(aide);

    // Hidden menu: its keys still act, so its items are also the window's own actions.
    auto* raccourcis = menu(barre, "Raccourcis1", QStringLiteral("<Raccourcis>"));
    addAction(item(raccourcis, "Sauvesuiv1", QStringLiteral("Sauver et suivante"),
                   QKeySequence(Qt::CTRL | Qt::Key_F1)));
    addAction(item(raccourcis, "SauvPrec1", QStringLiteral("Sauver et précédente"),
                   QKeySequence(Qt::CTRL | Qt::Key_F2)));
    barre->addMenu(raccourcis)->setVisible(false);
}

void TMain::construitMenusSurgissants() {
    auto* image = menu(this, "PopupImage", QString());
    item(image, "Crop1", QStringLiteral("Rogner"));
    auto* zoom = menu(image, "Zoom2", QStringLiteral("Zoom..."));
    item(zoom, "TailleOrigine1", QStringLiteral("Taille d'origine"));
    item(zoom, "btCentre1", QStringLiteral("Ajuster"));
    item(zoom, "ZoomIn1", QStringLiteral("Zoom +"));
    item(zoom, "ZoomOut1", QStringLiteral("Zoom -"));
    image->addMenu(zoom);
    image->addSeparator();
    item(image, "Paramresimages2", QStringLiteral("Paramètres images"));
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
    addAction(pleinEcran1);
    reducimage_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(reducimage_, &QWidget::customContextMenuRequested, this,
            [this, image](const QPoint& p) {
                if (ouvrePopupImage(situation()))
                    image->popup(reducimage_->mapToGlobal(p));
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
    fichiers_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fichiers_, &QWidget::customContextMenuRequested, this,
            [this, liste](const QPoint& p) {
                if (ouvrePopupFichiers(situation()))
                    liste->popup(fichiers_->mapToGlobal(p));
            });
}

void TMain::Menu1Click() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    pressePapierImage_ = donnees && donnees->hasImage();
    appliqueEtatCommandes();
    rechercheVisuelle_->setText(parcours_->NbSelectionnes() > 1 ? QStringLiteral("Recherche dans sélection...")
                                                     : QStringLiteral("Recherche visuelle..."));
}
