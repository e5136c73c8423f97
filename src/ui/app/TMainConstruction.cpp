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
    QSize sizeHint() const override { return QToolButton::sizeHint().expandedTo(QSize(24, 24)); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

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

QVBoxLayout* colonne(QWidget* w) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QHBoxLayout* ligne(QWidget* w) {
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    return l;
}

struct DefBouton {
    const char* nom;
    const char* texte;
    QStyle::StandardPixmap icone;
};

} // namespace

void TMain::construitZones() {
    auto* centre = nomme<QWidget>("Fond", this);
    auto* l = colonne(centre);
    l->addWidget(construitBarreAcces());

    splitter1_ = nomme<QSplitter>("Splitter1", centre);
    splitter1_->setOrientation(Qt::Horizontal);
    splitter1_->setHandleWidth(5);
    splitter1_->setOpaqueResize(false); // drawn as a line while dragged
    splitter1_->setChildrenCollapsible(false);
    splitter1_->addWidget(construitPaneGauche());
    splitter1_->addWidget(construitZoneImage());
    splitter1_->setStretchFactor(0, 0);
    splitter1_->setStretchFactor(1, 1);
    connect(splitter1_, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    l->addWidget(splitter1_, 1);
    l->addWidget(construitBarreBas());
    setCentralWidget(centre);
}

QWidget* TMain::construitBarreAcces() {
    auto* panel5 = nomme<QWidget>("Panel5", this);
    panel5->setFixedHeight(23);
    auto* l = ligne(panel5);
    l->addWidget(bouton("SpeedButton2", panel5, QStringLiteral("Gestion des répertoires"),
                        QStyle::SP_DirIcon));
    l->addWidget(bouton("BtDestin", panel5, QStringLiteral("...")));
    auto* lb = nomme<QLabel>("lbAccesDirect", panel5);
    lb->setText(QStringLiteral("Accès Direct:"));
    l->addWidget(lb);
    auto* acces = nomme<QComboBox>("AccesDirect", panel5, QStringLiteral("Accès Direct"));
    acces->setMaxVisibleItems(15);
    lb->setBuddy(acces);
    l->addWidget(acces, 1);
    l->addWidget(bouton("SpeedButton1", panel5, QStringLiteral("+/-")));
    l->addWidget(bouton("SpeedButton4", panel5, QStringLiteral("!")));
    return panel5;
}

QWidget* TMain::construitPaneGauche() {
    paneGauche_ = nomme<QWidget>("Pane_Gauche", this);
    paneGauche_->setMinimumWidth(MinSplitter1);
    auto* l = colonne(paneGauche_);

    splitter2_ = nomme<QSplitter>("Splitter2", paneGauche_);
    splitter2_->setOrientation(Qt::Vertical);
    splitter2_->setHandleWidth(4);
    splitter2_->setChildrenCollapsible(false);
    l->addWidget(splitter2_);

    panelFichiersSel_ = nomme<QWidget>("Panel_Fichiers_sel", splitter2_);
    panelFichiersSel_->setMinimumHeight(MinSplitter2);
    auto* haut = colonne(panelFichiersSel_);
    pageControl2_ = nomme<QTabWidget>("PageControl2", panelFichiersSel_);
    pageControl2_->setDocumentMode(true);
    arbre_ = nomme<QTreeView>("Arbre", pageControl2_, QStringLiteral("Arborescence des dossiers"));
    arbre_->setRootIsDecorated(false);
    arbre_->setHeaderHidden(true);
    pageControl2_->addTab(arbre_, QStringLiteral("Explorateur"));
    auto* retro = nomme<QWidget>("Retro", pageControl2_);
    auto* lr = colonne(retro);
    lecteurs_ = nomme<QComboBox>("Lecteurs", retro, QStringLiteral("Lecteurs"));
    lecteurs_->addItems(volumesMontes());
    dossiers_ = nomme<QListWidget>("Dossiers", retro, QStringLiteral("Dossiers"));
    lr->addWidget(lecteurs_);
    lr->addWidget(dossiers_, 1);
    pageControl2_->addTab(retro, QStringLiteral("Rétro"));
    pageControl2_->setCurrentWidget(retro);
    haut->addWidget(pageControl2_, 1);
    auto* masques = new QHBoxLayout;
    masques->setSpacing(1);
    selfics_ = nomme<QLineEdit>("selfics", panelFichiersSel_, QStringLiteral("Masque de noms"));
    selfics_->setText(QStringLiteral("*"));
    selfics_->setMaximumWidth(60);
    filterComboBox1_ =
        nomme<QComboBox>("FilterComboBox1", panelFichiersSel_, QStringLiteral("Filtre d'images"));
    masques->addWidget(selfics_);
    masques->addWidget(filterComboBox1_, 1);
    haut->addLayout(masques);

    pageControl1_ = nomme<QTabWidget>("PageControl1", splitter2_);
    pageControl1_->setDocumentMode(true);
    // The three tabs fit the narrowest pane.
    pageControl1_->tabBar()->setUsesScrollButtons(false);
    pageControl1_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
    pageControl1_->setMinimumHeight(MinSplitter2);
    auto* liste = nomme<QWidget>("Liste", pageControl1_);
    auto* ll = colonne(liste);
    fichiers_ = nomme<QListWidget>("Fichiers", liste, QStringLiteral("Fichiers"));
    fichiers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ll->addWidget(fichiers_, 1);
    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(1);
    const DefBouton nav[] = {{"DF_Debut", "Début", QStyle::SP_MediaSkipBackward},
                             {"DF_Precedent", "Précédent", QStyle::SP_MediaSeekBackward},
                             {"DF_Suivant", "Suivant", QStyle::SP_MediaSeekForward},
                             {"DF_selectionne", "Sélection", QStyle::SP_DialogApplyButton},
                             {"DF_Fin", "Fin", QStyle::SP_MediaSkipForward}};
    for (const auto& d : nav)
        navigation->addWidget(bouton(d.nom, liste, QString::fromUtf8(d.texte), d.icone));
    ll->addLayout(navigation);
    pageControl1_->addTab(liste, QStringLiteral("Liste"));
    treeView1_ = nomme<QTreeWidget>("TreeView1", pageControl1_, QStringLiteral("Fichiers triés"));
    treeView1_->setHeaderHidden(true);
    pageControl1_->addTab(treeView1_, QStringLiteral("Triées"));
    lhtml_ = nomme<QListWidget>("lhtml", pageControl1_, QStringLiteral("Pages html"));
    pageControl1_->addTab(lhtml_, QStringLiteral("html"));
    return paneGauche_;
}

QWidget* TMain::construitZoneImage() {
    panelImage_ = nomme<QWidget>("Panel_Image", this);
    panelImage_->setMinimumWidth(MinSplitter1);
    panelImage_->setAutoFillBackground(true);
    auto* l = colonne(panelImage_);
    auto* interieur = nomme<QWidget>("Panel_ImageetNomimage", panelImage_);
    auto* li = colonne(interieur);
    nomImage_ = nomme<QLabel>("NomImage", interieur); // its text, the path, is its name
    alerteModif_ = nomme<QLabel>("AlerteModif", interieur);
    alerteModif_->setStyleSheet(QStringLiteral("background: aqua; color: black;"));
    alerteModif_->setFixedHeight(0);
    reducimage_ = nomme<PictureView>("reducimage", interieur, QStringLiteral("Image"));
    imageEnMView1_ = nomme<QListWidget>("ImageEnMView1", interieur, QStringLiteral("Vignettes"));
    imageEnMView1_->setViewMode(QListView::IconMode);
    imageEnMView1_->hide();
    htmlLite1_ = nomme<QTextBrowser>("htmlLite1", interieur, QStringLiteral("Page html"));
    htmlLite1_->hide();
    gauge2_ = nomme<QProgressBar>("Gauge2", interieur, QStringLiteral("Progression"));
    gauge2_->setFixedHeight(3);
    gauge2_->setTextVisible(false);
    gauge2_->setRange(0, 100);
    gauge2_->setValue(0);
    nomImage_->setFixedHeight(18);
    nomImage_->setStyleSheet(QStringLiteral("background: black; color: white;"));
    li->addWidget(alerteModif_);
    li->addWidget(reducimage_, 1);
    li->addWidget(imageEnMView1_, 1);
    li->addWidget(htmlLite1_, 1);
    li->addWidget(nomImage_);
    li->addWidget(gauge2_);
    l->addWidget(interieur);
    return panelImage_;
}

// Two small arrows: save, then the previous (up) or next (down) entry.
QWidget* TMain::construitSpinButton1(QWidget* parent) {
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
    bas->setFixedHeight(103);
    auto* l = colonne(bas);
    auto* haut = new QHBoxLayout;
    haut->setContentsMargins(2, 2, 2, 2);
    haut->setSpacing(2);

    // Two independent rows: a wide caption in one row must not widen a column of the other.
    auto* grille = new QVBoxLayout;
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
        if (std::string_view(d.nom) == "Crop")
            b->setCheckable(true);
    }
    rangImage->addWidget(construitSpinButton1(bas));
    incrmentZoom_ = nomme<QComboBox>("IncrmentZoom", bas, QStringLiteral("Pas du zoom"));
    incrmentZoom_->addItems({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                             QStringLiteral("100"), QStringLiteral("200")});
    rangImage->addStretch(1);
    rangZoom->addWidget(incrmentZoom_);
    rangZoom->addStretch(1);
    turbo_ = nomme<QCheckBox>("Turbo", bas);
    turbo_->setText(QStringLiteral("Turbo"));
    turbo_->hide();
    editeAvec_ = bas->findChild<QToolButton*>(QStringLiteral("EditeAvec"));
    haut->addLayout(grille);

    panel2_ = nomme<QFrame>("Panel2", bas, QStringLiteral("Informations sur l'image"));
    static_cast<QFrame*>(panel2_)->setFrameShape(QFrame::StyledPanel);
    panel2_->setMinimumWidth(150);
    QFont info(QStringLiteral("Arial"), 8);
    info.setBold(true);
    panel2_->setFont(info);
    auto* lp = new QGridLayout(panel2_);
    lp->setContentsMargins(3, 1, 3, 1);
    lp->setSpacing(0);
    const auto champ = [&](const char* nom, int ligne, int colonneChamp, int etendue) {
        auto* etiquette = nomme<QLabel>(nom, panel2_);
        etiquette->setAlignment(Qt::AlignCenter);
        lp->addWidget(etiquette, ligne, colonneChamp, 1, etendue);
        return etiquette;
    };
    champ("DimensionsImage", 0, 0, 1);
    champ("PosCur", 0, 1, 1);
    champ("TailleImage", 1, 0, 2);
    champ("DateFic", 2, 0, 2);
    champ("LbAttrib", 3, 0, 1);
    champ("Attributs", 3, 1, 1);
    haut->addWidget(panel2_, 1);

    auto* droite = new QVBoxLayout;
    droite->setSpacing(1);
    auto* aide = bouton("BtAide", bas, QStringLiteral("Aide"), QStyle::SP_DialogHelpButton);
    connect(aide, &QToolButton::clicked, this, [this] { AfficheAide(1); });
    droite->addWidget(aide);
    auto* quitter = bouton("BtQuitter", bas, QStringLiteral("EXIT"));
    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    quitter->setFont(gras);
    connect(quitter, &QToolButton::clicked, this, [this] { QuitterClick(); });
    droite->addWidget(quitter);
    haut->addLayout(droite);
    l->addLayout(haut, 1);

    ms_ = nomme<QLabel>("Ms", bas); // read by screen readers as the text it shows
    ms_->setText(QStringLiteral("Barre de messages"));
    ms_->setFixedHeight(19);
    ms_->setFrameShape(QFrame::Panel);
    ms_->setAutoFillBackground(true);
    ms_->setStyleSheet(QStringLiteral("background: white; color: navy; font: bold;"));
    l->addWidget(ms_);
    return bas;
}
