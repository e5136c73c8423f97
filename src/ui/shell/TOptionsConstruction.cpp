// The controls of the options dialog, tab by tab.
#include "TOptions.h"

#include "core/shell/CouleursNommees.h"
#include "core/shell/TableLibelles.h"
#include "ui/app/Construction.h"
#include "ui/services/Occupation.h"
#include "ui/services/OptionsFenetre.h"
#include "ui/services/Paroles.h"
#include "ui/services/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a named label whose buddy is `pour`, so the label's mnemonic moves focus to that
// control.
QLabel* etiquette(const char* nom, QWidget* parent, const QString& texte, QWidget* pour) {
    auto* l = nomme<QLabel>(nom, parent);
    l->setText(texte);
    l->setBuddy(pour);
    return l;
}

// A group of radio buttons whose ids are the positions 0, 1...
QGroupBox* choix(const char* nom, QWidget* parent, const QString& titre,
                 const QStringList& textes, QButtonGroup*& groupe) {
    auto* boite = nomme<QGroupBox>(nom, parent);
    boite->setTitle(titre);
    auto* l = new QVBoxLayout(boite);
    // The group is parented to the box and deleted with it. `groupe` is an out-parameter, so the
    // caller's member pointer is set here.
    groupe = new QButtonGroup(boite);
    groupe->setObjectName(QString::fromLatin1(nom) + QStringLiteral("_groupe"));
    for (int i = 0; i < textes.size(); ++i) {
        auto* b = new QRadioButton(textes.at(i), boite);
        // Each button is named after the box plus its index, for example "adaptimg0" and
        // "adaptimg1".
        b->setObjectName(QString::fromLatin1(nom) + QString::number(i));
        groupe->addButton(b, i);
        l->addWidget(b);
    }
    // `textes` must not be empty, since button(0) would then be null. The first choice starts
    // checked.
    groupe->button(0)->setChecked(true);
    return boite;
}

} // namespace

// The tab order fixes the indices used elsewhere: index 1 is Répertoires, which RepertoireExit and
// editeurExit switch to.
void TOptions::construit() {
    setObjectName(QStringLiteral("TOptions"));
    setWindowTitle(QStringLiteral("Options de Lumeo"));
    // Only a title bar is requested, with no minimise or maximise buttons, plus the fixed-size
    // hint on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    // The bold Arial font set on the dialog is inherited by every child widget that does not set
    // its own.
    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    setFont(gras);
    setMinimumWidth(440); // the four tabs side by side

    auto* l = new QVBoxLayout(this);
    onglets_ = nomme<QTabWidget>("PageControl1", this);
    onglets_->addTab(ongletFenetre(), QStringLiteral("Fenêtre Lumeo"));
    onglets_->addTab(ongletRepertoires(), QStringLiteral("Répertoires"));
    onglets_->addTab(ongletControles(), QStringLiteral("Contrôles"));
    onglets_->addTab(ongletTriFic(), QStringLiteral("TriFic"));
    l->addWidget(onglets_);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    // The names "OKBtn" and "CancelBtn" are compared in eventFilter and keyed in poseLibelles.
    // Renaming them breaks the focus-out rule and the captions.
    auto* ok = nomme<QPushButton>("OKBtn", this);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* annuler = nomme<QPushButton>("CancelBtn", this);
    annuler->setText(QStringLiteral("Annuler"));
    auto* aide = nomme<QPushButton>("HelpBtn", this);
    aide->setText(QStringLiteral("&Aide"));
    boutons->addWidget(ok);
    boutons->addWidget(annuler);
    boutons->addWidget(aide);
    l->addLayout(boutons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(8); });
}

QWidget* TOptions::ongletFenetre() {
    auto* page = nomme<QWidget>("TabFenetre", this);
    auto* l = new QVBoxLayout(page);

    auto* lignePolice = new QHBoxLayout;
    police_ = nomme<QFontComboBox>("Police", page, QStringLiteral("Police"));
    // This is the combo's own delegate, which draws each family in its own font. It is kept so
    // ActivePolicesClick can swap it back in.
    delegueSesPolices_ = police_->itemDelegate();
    // Parented to police_, so it is deleted with the combo.
    delegueSimple_ = new QStyledItemDelegate(police_);
    police_->setItemDelegate(delegueSimple_); // own-font drawing only while asked for
    activePolices_ = nomme<QCheckBox>("ActivePolices", page, QStringLiteral("Aperçu des polices"));
    activePolices_->setToolTip(QStringLiteral("Montrer chaque police dans son propre dessin"));
    lignePolice->addWidget(etiquette("LbPolice", page, QStringLiteral("Police"), police_));
    lignePolice->addWidget(activePolices_);
    lignePolice->addWidget(police_, 1);
    l->addLayout(lignePolice);

    auto* formulaire = new QFormLayout;
    taille_ = nomme<QSpinBox>("taille", page, QStringLiteral("Taille"));
    // Stored sizes outside FormeOptions' limits are clamped by setValue when shown.
    taille_->setRange(FormeOptions::TailleMin, FormeOptions::TailleMax);
    taille_->setSingleStep(1);
    formulaire->addRow(etiquette("lbTaille", page, QStringLiteral("Taille"), taille_), taille_);
    coulImg_ = nomme<QComboBox>("CoulImg", page, QStringLiteral("Couleur fond d'image"));
    // Filled before any connection is made, so adding the entries previews nothing.
    remplitCouleurs();
    formulaire->addRow(
        etiquette("lbCoulImg", page, QStringLiteral("Couleur fond d'image"), coulImg_), coulImg_);
    filtres_ = nomme<QComboBox>("filtres", page, QStringLiteral("Filtre de Zoom"));
    formulaire->addRow(etiquette("lbFiltres", page, QStringLiteral("Filtre de Zoom"), filtres_),
                       filtres_);
    l->addLayout(formulaire);
    l->addWidget(choix("adaptimg", page, QStringLiteral(" Mode d'affichage de l' image "),
                       {QStringLiteral(" Taille ajustée à l'écran Lumeo"),
                        QStringLiteral(" Taille d'origine de l'image")},
                       adaptimg_));
    l->addStretch(1);

    // Font and size both lead to PoliceClick. montreValeurs blocks exactly these two signals while
    // it shows stored values.
    connect(police_, &QFontComboBox::currentFontChanged, this, [this] { PoliceClick(); });
    connect(taille_, &QSpinBox::valueChanged, this, [this] { PoliceClick(); });
    // activated fires only on user choice, not on setCurrentIndex, so montreCouleur and
    // CoulImgChange's own index resets do not re-enter CoulImgChange.
    connect(coulImg_, &QComboBox::activated, this, [this](int i) { CoulImgChange(i); });
    connect(activePolices_, &QCheckBox::toggled, this, [this](bool c) { ActivePolicesClick(c); });
    return page;
}

QWidget* TOptions::ongletRepertoires() {
    auto* page = nomme<QWidget>("TabRepertoires", this);
    auto* l = new QVBoxLayout(page);
    // A caption above a field with its browse button.
    const auto champ = [&](const char* nomEtiquette, const char* nomChamp, const char* nomBouton,
                           const QString& legende, QLineEdit*& edition) {
        edition = nomme<QLineEdit>(nomChamp, page, legende);
        auto* parcourir = nomme<QPushButton>(nomBouton, page);
        parcourir->setText(QStringLiteral("Parcourir..."));
        l->addWidget(etiquette(nomEtiquette, page, legende, edition));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(edition, 1);
        ligne->addWidget(parcourir);
        l->addLayout(ligne);
        return parcourir;
    };
    auto* chercher = champ("lbRepcopie", "Repertoire", "Chercher",
                           QStringLiteral("Répertoire de copie"), repertoire_);
    auto* cherEdit =
        champ("lbEditeur", "editeur", "CherEdit", QStringLiteral("Éditeur préféré"), editeur_);
    forcEdit_ = nomme<QCheckBox>("ForcEdit", page);
    forcEdit_->setText(QStringLiteral("Toujours utiliser cet éditeur"));
    l->addWidget(forcEdit_);
    l->addStretch(1);

    // Focus leaving either field reaches TOptions::eventFilter, which validates it.
    repertoire_->installEventFilter(this);
    editeur_->installEventFilter(this);
    // montreValeurs sets the editor text and then overrides this state with forcEditActif.
    connect(editeur_, &QLineEdit::textChanged, this,
            [this](const QString& t) { forcEdit_->setEnabled(!t.isEmpty()); });
    connect(chercher, &QPushButton::clicked, this, [this] { ChercherClick(); });
    connect(cherEdit, &QPushButton::clicked, this, [this] { CherEditClick(); });
    return page;
}

QWidget* TOptions::ongletControles() {
    auto* page = nomme<QWidget>("TabControles", this);
    auto* l = new QVBoxLayout(page);
    desacTaille_ = nomme<QCheckBox>("DesacTaille", page);
    desacTaille_->setText(QStringLiteral("Désactiver contrôle de copie"));
    l->addWidget(desacTaille_);
    filtresRedim_ =
        nomme<QComboBox>("FiltresRedim", page, QStringLiteral("Filtre redimensionnement"));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(etiquette("lbFiltresRedim", page, QStringLiteral("Filtre redimensionnement"),
                               filtresRedim_));
    ligne->addWidget(filtresRedim_, 1);
    l->addLayout(ligne);
    turbo_ = nomme<QCheckBox>("Turbo", page);
    turbo_->setText(QStringLiteral("Turbo"));
    // Turbo is always disabled here; its stored value is still shown and read back.
    turbo_->setEnabled(false);
    l->addWidget(turbo_);
    auto* assoFics = nomme<QPushButton>("AssoFics", page);
    assoFics->setText(QStringLiteral("Associations de fichiers"));
    creRac_ = nomme<QPushButton>("CreRac", page);
    creRac_->setText(QStringLiteral("Créer un raccourci sur le bureau"));
    auto* btTwain = nomme<QPushButton>("BtTwain", page);
    btTwain->setText(QStringLiteral("Source TWAIN..."));
    for (QPushButton* b : {assoFics, creRac_, btTwain})
        l->addWidget(b);
    l->addStretch(1);
    // The file-associations button only opens help topic 26.
    connect(assoFics, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(26); });
    connect(creRac_, &QPushButton::clicked, this, [this] { CreRacClick(); });
    connect(btTwain, &QPushButton::clicked, this, [this] { BtTwainClick(); });
    return page;
}

QWidget* TOptions::ongletTriFic() {
    auto* page = nomme<QWidget>("TabTriFic", this);
    auto* l = new QVBoxLayout(page);
    l->addWidget(choix("TriFic_PosTab", page, QStringLiteral(" Position tabulation TriFic "),
                       {QStringLiteral("  Sur la liste"), QStringLiteral("  Sous la liste  ")},
                       triFicPosTab_));
    triFicOuvert_ = nomme<QCheckBox>("TriFic_Ouvert", page);
    triFicOuvert_->setText(QStringLiteral("Ouvrir les catégories"));
    triFicOuvert_->setChecked(true);
    l->addWidget(triFicOuvert_);
    l->addStretch(1);
    // idClicked fires only on user clicks, so montreValeurs' setChecked calls do not move the main
    // window's tabs.
    connect(triFicPosTab_, &QButtonGroup::idClicked, this, [this](int id) { TriFic_PosTabClick(id); });
    return page;
}

void TOptions::remplitCouleurs() {
    for (const CouleurNommee& c : CouleursNommees) {
        QPixmap echantillon(16, 12);
        echantillon.fill(QColor::fromRgb(c.rgb));
        // The rgb value is the item data. montreCouleur finds entries by it, and couleurChoisie
        // converts it back to a colour.
        coulImg_->addItem(QIcon(echantillon), QString::fromUtf8(c.nom), c.rgb);
    }
    // Holds a colour chosen in the colour dialog; filled when used.
    coulImg_->addItem(QStringLiteral("Personnalisée"), QVariant());
    // These two entries must stay last, in this order: TOptions reaches them as count-2 and
    // count-1, and their empty data marks them as not yet a colour.
    coulImg_->addItem(QStringLiteral("(Other...)"), QVariant());
}

void TOptions::poseLibelles(const TableLibelles& l) {
    // Captions are set by object name; both browse buttons share caption 208.
    poseLegendes(*this,
                 {{"LbPolice", 381}, {"lbTaille", 382}, {"lbRepcopie", 204}, {"Chercher", 208},
                  {"lbEditeur", 205}, {"CherEdit", 208}, {"ForcEdit", 206}, {"DesacTaille", 425},
                  {"Turbo", 207}, {"AssoFics", 376}, {"CreRac", 377}, {"OKBtn", 228},
                  {"CancelBtn", 229}, {"HelpBtn", 6}},
                 [&l](int n) { return l.Libelle(n); });
    // Both filter lists are rebuilt from the seven ';'-separated fields of caption 435, with field
    // i at index i, and reset to index 0.
    for (QComboBox* liste : {filtres_, filtresRedim_}) {
        liste->clear();
        for (int i = 0; i < 7; ++i)
            liste->addItem(ChampSepare(l.Libelle(435), u';', i));
        liste->setCurrentIndex(0);
    }
    // Resetting the choices to their first button gives the load's defaults until ouvre shows the
    // stored values.
    adaptimg_->button(0)->setChecked(true);
    triFicPosTab_->button(0)->setChecked(true);
    triFicOuvert_->setChecked(true);
}
