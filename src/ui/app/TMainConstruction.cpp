// Building the main window's areas: shortcut bar, folder pane, picture area, bottom bar.
#include "Construction.h"
#include "TMain.h"
#include "core/browse/ListeFichiers.h"
#include "ui/picture/PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string_view>

namespace {

// A bar button at least 24 pixels square, and never narrower than its own text in the fonts
// the desktop gives: the window's minimum size follows, so a caption such as "EXIT" is never
// cut, whatever the fonts. (A fixed minimum of its own would let the layout squeeze it.)
class BoutonBarre : public QToolButton {
public:
    using QToolButton::QToolButton;
    // The button is never smaller than 24×24 but grows with its text. For example, a text hint of
    // 40×18 gives 40×24.
    QSize sizeHint() const override { return QToolButton::sizeHint().expandedTo(QSize(24, 24)); }
    // Making the minimum equal to the preferred size keeps the layout from shrinking the button
    // below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// SP_CustomBase marks "no icon": such a button shows its text. With an icon, the text stays as the
// accessible name and the button's text, which the hints fall back on.
QToolButton* bouton(const char* nom, QWidget* parent, const QString& texte,
                    QStyle::StandardPixmap icone = QStyle::SP_CustomBase) {
    QToolButton* b = nomme<BoutonBarre>(nom, parent);
    b->setText(texte);
    if (icone != QStyle::SP_CustomBase) {
        b->setIcon(parent->style()->standardIcon(icone));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAccessibleName(texte);
    }
    b->setAutoRaise(true);
    return b;
}

// A column with no margin and no spacing, so nested panels sit flush.
QVBoxLayout* colonne(QWidget* w) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// A row with no margin and one pixel between items.
QHBoxLayout* ligne(QWidget* w) {
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    return l;
}

// One row of the button tables below: object name, caption and standard icon.
struct DefBouton {
    const char* nom;
    const char* texte;
    QStyle::StandardPixmap icone;
};

} // namespace

// From top to bottom: the shortcut bar, the splitter taking all the extra height, and the bottom
// bar. "Fond" is also one of the backgrounds that show the idle text.
void TMain::construitZones() {
    auto* centre = nomme<QWidget>("Fond", this);
    auto* l = colonne(centre);
    l->addWidget(construitBarreAcces());

    z_.splitter1 = nomme<QSplitter>("Splitter1", centre);
    z_.splitter1->setOrientation(Qt::Horizontal);
    z_.splitter1->setHandleWidth(5);
    z_.splitter1->setOpaqueResize(false); // drawn as a line while dragged
    // Together with the minimum widths of both sides, dragging can never hide either pane.
    z_.splitter1->setChildrenCollapsible(false);
    z_.splitter1->addWidget(construitPaneGauche());
    z_.splitter1->addWidget(construitZoneImage());
    // When the window is resized, the folder pane keeps its width and the picture area takes the
    // difference.
    z_.splitter1->setStretchFactor(0, 0);
    z_.splitter1->setStretchFactor(1, 1);
    connect(z_.splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    l->addWidget(z_.splitter1, 1);
    l->addWidget(construitBarreBas());
    // The central widget is owned by the window from here on.
    setCentralWidget(centre);
}

QWidget* TMain::construitBarreAcces() {
    auto* panel5 = nomme<QWidget>("Panel5", this);
    panel5->setFixedHeight(23);
    auto* l = ligne(panel5);
    l->addWidget(bouton("SpeedButton2", panel5, QStringLiteral("Gestion des répertoires"),
                        QStyle::SP_DirIcon));
    // No icon, so the button shows "...".
    l->addWidget(bouton("BtDestin", panel5, QStringLiteral("...")));
    auto* lb = nomme<QLabel>("lbAccesDirect", panel5);
    lb->setText(QStringLiteral("Accès Direct:"));
    l->addWidget(lb);
    auto* acces = nomme<QComboBox>("AccesDirect", panel5, QStringLiteral("Accès Direct"));
    acces->setMaxVisibleItems(15);
    // The label's shortcut moves focus to the combo box.
    lb->setBuddy(acces);
    // Stretch 1 lets the combo box take the width left over by the buttons.
    l->addWidget(acces, 1);
    l->addWidget(bouton("SpeedButton1", panel5, QStringLiteral("+/-")));
    l->addWidget(bouton("SpeedButton4", panel5, QStringLiteral("!")));
    return panel5;
}

QWidget* TMain::construitPaneGauche() {
    z_.paneGauche = nomme<QWidget>("Pane_Gauche", this);
    // Both sides of Splitter1 share this minimum width.
    z_.paneGauche->setMinimumWidth(ZonesFenetre::MinSplitter1);
    auto* l = colonne(z_.paneGauche);

    z_.splitter2 = nomme<QSplitter>("Splitter2", z_.paneGauche);
    z_.splitter2->setOrientation(Qt::Vertical);
    z_.splitter2->setHandleWidth(4);
    z_.splitter2->setChildrenCollapsible(false);
    l->addWidget(z_.splitter2);

    // The upper half of Splitter2 holds the folder tabs and the name mask. The lower half holds
    // the file tabs. Both halves have the same minimum height.
    z_.panelFichiersSel = nomme<QWidget>("Panel_Fichiers_sel", z_.splitter2);
    z_.panelFichiersSel->setMinimumHeight(ZonesFenetre::MinSplitter2);
    auto* haut = colonne(z_.panelFichiersSel);
    z_.pageControl2 = nomme<QTabWidget>("PageControl2", z_.panelFichiersSel);
    z_.pageControl2->setDocumentMode(true);
    z_.arbre =
        nomme<QTreeView>("Arbre", z_.pageControl2, QStringLiteral("Arborescence des dossiers"));
    z_.arbre->setRootIsDecorated(false);
    z_.arbre->setHeaderHidden(true);
    z_.pageControl2->addTab(z_.arbre, QStringLiteral("Explorateur"));
    auto* retro = nomme<QWidget>("Retro", z_.pageControl2);
    auto* lr = colonne(retro);
    z_.lecteurs = nomme<QComboBox>("Lecteurs", retro, QStringLiteral("Lecteurs"));
    // The drive list is filled once, when the pane is built.
    z_.lecteurs->addItems(volumesMontes());
    z_.dossiers = nomme<QListWidget>("Dossiers", retro, QStringLiteral("Dossiers"));
    lr->addWidget(z_.lecteurs);
    lr->addWidget(z_.dossiers, 1);
    z_.pageControl2->addTab(retro, QStringLiteral("Rétro"));
    // The "Rétro" tab is added second but is the one shown at start.
    z_.pageControl2->setCurrentWidget(retro);
    haut->addWidget(z_.pageControl2, 1);
    auto* masques = new QHBoxLayout;
    masques->setSpacing(1);
    z_.selfics = nomme<QLineEdit>("selfics", z_.panelFichiersSel, QStringLiteral("Masque de noms"));
    // The mask starts at "*", which means every name.
    z_.selfics->setText(QStringLiteral("*"));
    z_.selfics->setMaximumWidth(60);
    z_.filterComboBox1 =
        nomme<QComboBox>("FilterComboBox1", z_.panelFichiersSel, QStringLiteral("Filtre d'images"));
    masques->addWidget(z_.selfics);
    masques->addWidget(z_.filterComboBox1, 1);
    haut->addLayout(masques);

    z_.pageControl1 = nomme<QTabWidget>("PageControl1", z_.splitter2);
    z_.pageControl1->setDocumentMode(true);
    // The three tabs fit the narrowest pane.
    z_.pageControl1->tabBar()->setUsesScrollButtons(false);
    z_.pageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
    z_.pageControl1->setMinimumHeight(ZonesFenetre::MinSplitter2);
    auto* liste = nomme<QWidget>("Liste", z_.pageControl1);
    auto* ll = colonne(liste);
    z_.fichiers = nomme<QListWidget>("Fichiers", liste, QStringLiteral("Fichiers"));
    // Several files can be selected, with Shift and Ctrl.
    z_.fichiers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ll->addWidget(z_.fichiers, 1);
    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(1);
    const DefBouton nav[] = {{"DF_Debut", "Début", QStyle::SP_MediaSkipBackward},
                             {"DF_Precedent", "Précédent", QStyle::SP_MediaSeekBackward},
                             {"DF_Suivant", "Suivant", QStyle::SP_MediaSeekForward},
                             {"DF_selectionne", "Sélection", QStyle::SP_DialogApplyButton},
                             {"DF_Fin", "Fin", QStyle::SP_MediaSkipForward}};
    // Each navigation button shows only its icon. Its French text becomes its accessible name.
    for (const auto& d : nav)
        navigation->addWidget(bouton(d.nom, liste, QString::fromUtf8(d.texte), d.icone));
    ll->addLayout(navigation);
    z_.pageControl1->addTab(liste, QStringLiteral("Liste"));
    // The sorted view: its criterion and its two buttons above the tree, which takes the
    // page's focus.
    auto* triees = nomme<QWidget>("Triees", z_.pageControl1);
    auto* lt = colonne(triees);
    auto* criteres = new QHBoxLayout;
    criteres->setSpacing(2);
    criteres->addWidget(new QLabel(QStringLiteral("Tri"), triees));
    auto* triSur = nomme<QComboBox>("TriSur", triees, QStringLiteral("Critère de tri"));
    triSur->addItems({QStringLiteral("Format image"), QStringLiteral("Nom"),
                      QStringLiteral("Taille"), QStringLiteral("Date"), QStringLiteral("[Largeur]"),
                      QStringLiteral("[Hauteur]")});
    criteres->addWidget(triSur, 1);
    criteres->addWidget(bouton("btPLUS", triees, QStringLiteral("+")));
    criteres->addWidget(bouton("btMOINS", triees, QStringLiteral("-")));
    lt->addLayout(criteres);
    z_.treeView1 = nomme<QTreeWidget>("TreeView1", triees, QStringLiteral("Fichiers triés"));
    z_.treeView1->setHeaderHidden(true);
    lt->addWidget(z_.treeView1, 1);
    // Giving focus to the page puts it on the tree.
    triees->setFocusProxy(z_.treeView1);
    z_.pageControl1->addTab(triees, QStringLiteral("Triées"));
    z_.lhtml = nomme<QListWidget>("lhtml", z_.pageControl1, QStringLiteral("Pages html"));
    z_.pageControl1->addTab(z_.lhtml, QStringLiteral("html"));
    return z_.paneGauche;
}

QWidget* TMain::construitZoneImage() {
    z_.panelImage = nomme<QWidget>("Panel_Image", this);
    z_.panelImage->setMinimumWidth(ZonesFenetre::MinSplitter1);
    z_.panelImage->setAutoFillBackground(true);
    auto* l = colonne(z_.panelImage);
    auto* interieur = nomme<QWidget>("Panel_ImageetNomimage", z_.panelImage);
    auto* li = colonne(interieur);
    z_.nomImage = nomme<QLabel>("NomImage", interieur); // its text, the path, is its name
    z_.alerteModif = nomme<QLabel>("AlerteModif", interieur);
    z_.alerteModif->setStyleSheet(QStringLiteral("background: aqua; color: black;"));
    // A height of zero keeps the alert in the layout but invisible until a height is given to it.
    z_.alerteModif->setFixedHeight(0);
    z_.reducimage = nomme<PictureView>("reducimage", interieur, QStringLiteral("Image"));
    // The visual search's feature gives it its model and its look.
    z_.imageEnMView1 = nomme<QListView>("ImageEnMView1", interieur, QStringLiteral("Vignettes"));
    // The thumbnail view shares the picture's stretch but starts hidden.
    z_.imageEnMView1->hide();
    // Outside the layout: the pages tab lays the viewer over the picture view, in its place.
    z_.htmlLite1 = nomme<QTextBrowser>("htmlLite1", interieur, QStringLiteral("Page html"));
    z_.htmlLite1->hide();
    z_.gauge2 = nomme<QProgressBar>("Gauge2", interieur, QStringLiteral("Progression"));
    // A three-pixel progress bar with no text, from 0 to 100 and starting empty.
    z_.gauge2->setFixedHeight(3);
    z_.gauge2->setTextVisible(false);
    z_.gauge2->setRange(0, 100);
    z_.gauge2->setValue(0);
    z_.nomImage->setFixedHeight(18);
    z_.nomImage->setStyleSheet(QStringLiteral("background: black; color: white;"));
    li->addWidget(z_.alerteModif);
    li->addWidget(z_.reducimage, 1);
    li->addWidget(z_.imageEnMView1, 1);
    li->addWidget(z_.nomImage);
    li->addWidget(z_.gauge2);
    l->addWidget(interieur);
    return z_.panelImage;
}

// Two small arrows: save, then the previous (up) or next (down) entry.
QWidget* TMain::construitSpinButton1(QWidget* parent) {
    // The two arrows are stacked in a column, each 16×12.
    auto* spin = nomme<QWidget>("SpinButton1", parent);
    auto* l = colonne(spin);
    const struct {
        const char* nom;
        Qt::ArrowType fleche;
        const char* texte;
    } fleches[] = {{"SpinButton1Haut", Qt::UpArrow, "Enregistrer et précédente"},
                   {"SpinButton1Bas", Qt::DownArrow, "Enregistrer et suivante"}};
    for (const auto& f : fleches) {
        auto* b = nomme<QToolButton>(f.nom, spin, QString::fromUtf8(f.texte));
        b->setArrowType(f.fleche);
        b->setAutoRaise(true);
        b->setFixedSize(16, 12);
        l->addWidget(b);
    }
    return spin;
}

QWidget* TMain::construitBarreBas() {
    auto* bas = nomme<QWidget>("Panel_bas", this);
    // A fixed height: only the picture area grows with the window.
    bas->setFixedHeight(103);
    auto* l = colonne(bas);
    auto* haut = new QHBoxLayout;
    haut->setContentsMargins(2, 2, 2, 2);
    haut->setSpacing(2);

    // Two independent rows: a wide caption in one row must not widen a column of the other.
    auto* grille = new QVBoxLayout;
    // The three rows are stacked one pixel apart.
    grille->setSpacing(1);
    auto* rangFichiers = new QHBoxLayout;
    auto* rangImage = new QHBoxLayout;
    auto* rangZoom = new QHBoxLayout;
    for (auto* rang : {rangFichiers, rangImage, rangZoom}) {
        rang->setSpacing(1);
        grille->addLayout(rang);
    }
    const DefBouton fichiers[] = {
        {"CopieFic", "Copier vers...", QStyle::SP_FileLinkIcon},
        {"DeplFic", "Déplacer vers...", QStyle::SP_ArrowForward},
        {"DupliFic", "Dupliquer", QStyle::SP_FileIcon},
        {"renom", "Renommer", QStyle::SP_FileDialogDetailedView},
        {"Poubelle", "Supprimer", QStyle::SP_TrashIcon},
        {"PresPapFic", "Copier dans le presse-papiers", QStyle::SP_FileDialogContentsView},
        {"Edite", "Éditer", QStyle::SP_FileDialogInfoView},
        {"EditeAvec", "Éditer avec", QStyle::SP_DesktopIcon},
        {"ExploFics", "Gestionnaire de fichiers", QStyle::SP_DirOpenIcon},
        {"ActuAffich", "Actualiser", QStyle::SP_BrowserReload},
        {"Convertir", "Convertir", QStyle::SP_MediaSeekForward},
        {"miniatur", "Miniatures", QStyle::SP_FileDialogListView},
        {"Imprime", "Imprimer", QStyle::SP_ComputerIcon},
        {"btCrePressPap", "Image du presse-papiers", QStyle::SP_FileDialogStart},
        {"btSanner", "Scanner", QStyle::SP_DriveCDIcon}};
    for (const auto& d : fichiers)
        rangFichiers->addWidget(bouton(d.nom, bas, QString::fromUtf8(d.texte), d.icone));
    // The stretch keeps the buttons packed to the left.
    rangFichiers->addStretch(1);
    const DefBouton image[] = {{"ZoomIn", "+", QStyle::SP_CustomBase},
                               {"ZoomOut", "-", QStyle::SP_CustomBase},
                               {"CurZoom", "Zoom", QStyle::SP_FileDialogContentsView},
                               {"CurZoom_d", "Déplacer", QStyle::SP_ArrowUp},
                               {"btCentre", "Ajuster", QStyle::SP_TitleBarNormalButton},
                               {"TailleOrigine", "1:1", QStyle::SP_CustomBase},
                               {"PleinEcran", "Plein écran", QStyle::SP_TitleBarMaxButton},
                               {"Crop", "Rogner-", QStyle::SP_CustomBase},
                               {"redim", "Redimensionner", QStyle::SP_ArrowDown},
                               {"redim169", "16:9", QStyle::SP_CustomBase},
                               {"redim43", "4:3", QStyle::SP_CustomBase},
                               {"Ajustements", "Ajustements", QStyle::SP_DialogResetButton},
                               {"Effets", "Effets", QStyle::SP_DialogHelpButton},
                               {"SauverImage", "Enregistrer", QStyle::SP_DialogSaveButton},
                               {"SauveSous", "+", QStyle::SP_CustomBase}};
    for (const auto& d : image) {
        auto* b = bouton(d.nom, bas, QString::fromUtf8(d.texte), d.icone);
        rangImage->addWidget(b);
        // Only Crop is a toggle. Its checked state marks cropping as on.
        if (std::string_view(d.nom) == "Crop")
            b->setCheckable(true);
    }
    // The two save-and-move arrows close the picture row.
    rangImage->addWidget(construitSpinButton1(bas));
    // The zoom step choices, from 10 to 200, sit alone in the third row.
    z_.incrmentZoom = nomme<QComboBox>("IncrmentZoom", bas, QStringLiteral("Pas du zoom"));
    z_.incrmentZoom->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                               QStringLiteral("100"), QStringLiteral("200")});
    rangImage->addStretch(1);
    rangZoom->addWidget(z_.incrmentZoom);
    rangZoom->addStretch(1);
    z_.turbo = nomme<QCheckBox>("Turbo", bas);
    z_.turbo->setText(QStringLiteral("Turbo"));
    // Turbo is built and given a hint but kept hidden.
    z_.turbo->hide();
    // The loop does not keep the buttons it creates, so "Edit with" is looked up by name. The hint
    // filter compares against this pointer.
    z_.editeAvec = bas->findChild<QToolButton*>(QStringLiteral("EditeAvec"));
    haut->addLayout(grille);

    z_.panel2 = nomme<QFrame>("Panel2", bas, QStringLiteral("Informations sur l'image"));
    static_cast<QFrame*>(z_.panel2)->setFrameShape(QFrame::StyledPanel);
    z_.panel2->setMinimumWidth(150);
    // The information labels use bold 8-point Arial, inherited from the panel.
    QFont info(QStringLiteral("Arial"), 8);
    info.setBold(true);
    z_.panel2->setFont(info);
    auto* lp = new QGridLayout(z_.panel2);
    lp->setContentsMargins(3, 1, 3, 1);
    lp->setSpacing(0);
    // Adds a centred, named label to the grid at the given row and column, spanning etendue
    // columns.
    const auto champ = [&](const char* nom, int ligne, int colonneChamp, int etendue) {
        auto* etiquette = nomme<QLabel>(nom, z_.panel2);
        etiquette->setAlignment(Qt::AlignCenter);
        lp->addWidget(etiquette, ligne, colonneChamp, 1, etendue);
        return etiquette;
    };
    // Row 0 and row 3 hold two cells each. Size and date span both columns.
    champ("DimensionsImage", 0, 0, 1);
    champ("PosCur", 0, 1, 1);
    champ("TailleImage", 1, 0, 2);
    champ("DateFic", 2, 0, 2);
    champ("LbAttrib", 3, 0, 1);
    champ("Attributs", 3, 1, 1);
    haut->addWidget(z_.panel2, 1);

    auto* droite = new QVBoxLayout;
    droite->setSpacing(1);
    auto* aide = bouton("BtAide", bas, QStringLiteral("Aide"), QStyle::SP_DialogHelpButton);
    // Help opens subject 1.
    connect(aide, &QToolButton::clicked, this, [this] { AfficheAide(1); });
    droite->addWidget(aide);
    // No icon, so "EXIT" is shown. The BoutonBarre size hint keeps it as wide as its bold caption.
    auto* quitter = bouton("BtQuitter", bas, QStringLiteral("EXIT"));
    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    quitter->setFont(gras);
    connect(quitter, &QToolButton::clicked, this, [this] { QuitterClick(); });
    droite->addWidget(quitter);
    haut->addLayout(droite);
    l->addLayout(haut, 1);

    z_.ms = nomme<QLabel>("Ms", bas); // read by screen readers as the text it shows
    z_.ms->setText(QStringLiteral("Barre de messages"));
    z_.ms->setFixedHeight(19);
    z_.ms->setFrameShape(QFrame::Panel);
    z_.ms->setAutoFillBackground(true);
    // The bar's style sheet sets white text background, navy bold text.
    z_.ms->setStyleSheet(QStringLiteral("background: white; color: navy; font: bold;"));
    l->addWidget(z_.ms);
    return bas;
}
