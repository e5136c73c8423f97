/*
 * Builds resized copies of listed pictures into a destination folder. FormShow resets the panel,
 * previews and size mode on each showing, filling the filter list on the first only. A click loads
 * the entry into the upper preview and CalculeMiniature resamples it into the lower one at the
 * size taille derives from the radio buttons and spin boxes. forme snapshots the controls for
 * FormeMiniatures' rules, which set enabled states, detect refusals and decide when the added text
 * goes first. BtGenererClick validates, creates the folder if needed, builds the entries and runs
 * them through lanceLot with writeMiniature, occupe framing the run.
 */
#include "Tminiatures.h"

#include "ApercuImage.h"
#include "AppliqueForme.h"
#include "ChoixFormat.h"
#include "LancementLot.h"
#include "PanneauLot.h"
#include "core/batch/NomsLot.h"
#include "core/fichiers/NomsFichiers.h"
#include "core/shell/Parametres.h"
#include "core/shell/TableLibelles.h"
#include "imaging/BatchWork.h"
#include "imaging/ImageLoader.h"
#include "imaging/Limits.h"
#include "ui/app/Construction.h"
#include "ui/services/ChoixDestinations.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/SelectionListe.h"
#include "ui/services/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 36;
// Longest text that can be added to the generated names.
constexpr int kLongueurTexte = 10;

} // namespace

// Stores the services and builds the controls; FormShow sets captions and contents on each
// showing.
Tminiatures::Tminiatures(Paroles& paroles, Occupation& occupation, SelectionListe& selection,
                         Session& session, ChoixDestinations& destination, TRemplace& remplace,
                         QWidget* parent)
    : QDialog(parent), paroles_(paroles), occupation_(occupation), selection_(selection),
      session_(session), destination_(destination), remplace_(remplace) {
    setObjectName(QStringLiteral("Tminiatures"));
    setWindowTitle(QStringLiteral("Génération de miniatures..."));
    construit();
}

void Tminiatures::construit() {
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    panneau_ = new PanneauLot(paroles_, selection_, this);
    haut->addWidget(panneau_, 1);
    auto* images = new QVBoxLayout;
    imag_ = new ApercuImage("imag", this);
    imag_->setStyleSheet(QStringLiteral("background: black"));
    minimage_ = new ApercuImage("Minimage", this);
    // Aperçu is only connected, never kept: like clicks on either preview, it recomputes the
    // miniature.
    auto* apercu = boutonNomme("Button3", QStringLiteral("Aperçu"), this);
    images->addWidget(imag_, 1);
    images->addWidget(minimage_, 1);
    images->addWidget(apercu);
    haut->addLayout(images, 1);
    l->addLayout(haut, 1);

    auto* reglages = new QFormLayout;
    auto* modes = new QHBoxLayout;
    libre_ = nomme<QRadioButton>("rlibre", this);
    libre_->setText(QStringLiteral("libre"));
    r169_ = nomme<QRadioButton>("r169", this);
    r169_->setText(QStringLiteral("16:9"));
    r43_ = nomme<QRadioButton>("r43", this);
    r43_->setText(QStringLiteral("4:3"));
    largeur_ = nomme<QSpinBox>("Largeur", this, QStringLiteral("Largeur"));
    hauteur_ = nomme<QSpinBox>("Hauteur", this, QStringLiteral("Hauteur"));
    // Zero stays possible: taille treats any side below 1 as not given.
    for (QSpinBox* s : {largeur_, hauteur_})
        s->setRange(0, imaging::kMaxSide);
    for (QWidget* w : std::initializer_list<QWidget*>{libre_, r169_, r43_, largeur_, hauteur_})
        modes->addWidget(w);
    reglages->addRow(modes);
    filtres_ = nomme<QComboBox>("filtres", this, QStringLiteral("Filtre"));
    reglages->addRow(nomme<QLabel>("lbFiltre", this), filtres_);
    auto* texte = new QHBoxLayout;
    texte_ = nomme<QLineEdit>("Texte", this, QStringLiteral("Texte ajouté aux noms"));
    texte_->setMaxLength(kLongueurTexte);
    auDebut_ = nomme<QCheckBox>("AjoutDebut", this);
    auDebut_->setText(QStringLiteral("Au début"));
    enFin_ = nomme<QCheckBox>("AjoutFin", this);
    enFin_->setText(QStringLiteral("En fin"));
    texte->addWidget(texte_);
    texte->addWidget(auDebut_);
    texte->addWidget(enFin_);
    reglages->addRow(texte);
    l->addLayout(reglages);
    format_ = new ChoixFormat(session_, this);
    l->addWidget(format_);
    force_ = nomme<QCheckBox>("ForceRemplacement", this);
    force_->setText(QStringLiteral("Remplace si existe déjà !"));
    l->addWidget(force_);

    generer_ = boutonNomme("BtGenerer", QStringLiteral("Générer!"), this);
    nom_ = nomme<QLabel>("nom", this);
    nom_->hide();
    l->addLayout(rangeeDeFermeture(*this, paroles_, kSujetAide, {generer_}));

    connect(generer_, &QPushButton::clicked, this, [this] { BtGenererClick(); });
    connect(apercu, &QPushButton::clicked, this, [this] { MinimageClick(); });
    // Clicks on either preview, a chosen filter and a finished size edit all go through
    // MinimageClick to recompute.
    connect(imag_, &ApercuImage::clique, this, [this] { MinimageClick(); });
    connect(minimage_, &ApercuImage::clique, this, [this] { MinimageClick(); });
    connect(filtres_, &QComboBox::activated, this, [this] { MinimageClick(); });
    for (QSpinBox* s : {largeur_, hauteur_})
        connect(s, &QSpinBox::editingFinished, this, [this] { MinimageClick(); });
    connect(texte_, &QLineEdit::textEdited, this, [this] { TexteChange(); });
    // Each size mode button reapplies the states and recomputes the miniature.
    for (QRadioButton* r : {libre_, r169_, r43_})
        connect(r, &QRadioButton::clicked, this, [this] { modeTaille(); });
    connect(panneau_, &PanneauLot::listeChangee, this, [this] {
        imag_->efface();
        minimage_->efface();
    });
    // Unlike the converter, "..." here always chooses the destination folder.
    connect(panneau_, &PanneauLot::destinationDemandee, this, [this] {
        const QString choix = destination_.ChoixDestination(QString());
        if (!choix.isEmpty())
            panneau_->destin()->setText(choix);
    });
    connect(panneau_->fichiers(), &QListWidget::itemClicked, this, [this] { FichiersCClick(); });
    connect(panneau_->fichiers(), &QListWidget::itemDoubleClicked, this,
            [this] { FichiersCDblClick(); });
    connect(panneau_->destin(), &QLineEdit::returnPressed, this, [this] { BtGenererClick(); });
}

int Tminiatures::ouvre() {
    FormShow();
    return exec();
}

void Tminiatures::FormShow() {
    // The destination is prefilled with the last folder chosen at every showing.
    panneau_->destin()->setText(destination_.derniereDestination());
    nom_->clear();
    panneau_->nomRepCourant()->setText(selection_.RepCourant());
    panneau_->poseLibelles();
    poseLegendes(
        *this,
        {{"btAide", 28}, {"OKBtn", 172}, {"btAnnuler", 173}, {"lbFiltre", 450}, {"BtGenerer", 436}},
        [this](int n) { return paroles_.Libelle(n); });
    setWindowTitle(paroles_.Libelle(437));
    panneau_->legendeDestination()->setText(paroles_.Libelle(182));
    // Filter names are the ';'-separated fields of one caption, one per filter; the saved index is
    // clamped, so an out-of-range value selects the first or last filter. Replacement is on by
    // default, set once.
    if (premiereFois_) {
        // The filter, the sizes, the text and the format stay as the user leaves them.
        for (int i = 0; i < imaging::kResampleFilterCount; ++i)
            filtres_->addItem(ChampSepare(paroles_.Libelle(435), u';', i));
        filtres_->setCurrentIndex(
            std::clamp(session_.parametres().filtreRedim, 0, imaging::kResampleFilterCount - 1));
        force_->setChecked(true);
        premiereFois_ = false;
    }
    imag_->efface();
    minimage_->efface();
    const QStringList selection = selection_.nomsSelectionnes();
    // The main list's selection, or the whole main list when nothing is selected.
    panneau_->remplit(selection.isEmpty() ? selection_.nomsListe() : selection);
    // Each showing returns to free size; modeTaille then applies the states.
    libre_->setChecked(true);
    modeTaille();
}

void Tminiatures::modeTaille() {
    appliqueEtat();
    // Recomputed only when a source picture is shown.
    if (!imag_->image().isNull())
        CalculeMiniature();
}

FormeMiniatures Tminiatures::forme() const {
    FormeMiniatures f;
    f.taille = r169_->isChecked()  ? FormeMiniatures::Taille::Large16x9
               : r43_->isChecked() ? FormeMiniatures::Taille::Classique4x3
                                   : FormeMiniatures::Taille::Libre;
    f.largeur = largeur_->value();
    f.hauteur = hauteur_->value();
    f.enCours = enCours_;
    f.nbFichiers = panneau_->fichiers()->count();
    f.format = format_->format();
    f.destin = panneau_->destin()->text();
    f.texte = texte_->text();
    f.auDebut = auDebut_->isChecked();
    f.enFin = enFin_->isChecked();
    return f;
}

void Tminiatures::appliqueEtat() {
    appliqueActifs(*this, forme().actifs());
}

// No size when the rules say none is given. The shapes leave width and height as they are; free
// mode copies each side of at least 1 and turns anything smaller into -1, so 200 by 0 gives width
// 200, height -1.
std::optional<imaging::MiniatureSize> Tminiatures::taille() const {
    const FormeMiniatures f = forme();
    if (!f.tailleDonnee())
        return std::nullopt;
    imaging::MiniatureSize taille;
    switch (f.taille) {
    case FormeMiniatures::Taille::Large16x9:
        taille.shape = imaging::Shape::Wide16x9;
        break;
    case FormeMiniatures::Taille::Classique4x3:
        taille.shape = imaging::Shape::Classic4x3;
        break;
    case FormeMiniatures::Taille::Libre:
        taille.width = f.largeur >= 1 ? f.largeur : -1;
        taille.height = f.hauteur >= 1 ? f.hauteur : -1;
        break;
    }
    return taille;
}

void Tminiatures::CalculeMiniature() {
    // Cleared first, so every early return leaves the lower preview blank.
    minimage_->efface();
    const std::optional<imaging::MiniatureSize> voulue = taille();
    const QImage& source = imag_->image();
    if (!voulue || source.isNull())
        return;
    // The target follows from the source's size; one outside the allowed sizes shows nothing.
    const QSize cible = voulue->targetFor(source.size());
    if (!imaging::sizeAllowed(cible.width(), cible.height()))
        return;
    // The filter is the combo's index cast to the enum, so the combo's order must follow the
    // enum's.
    minimage_->montre(imaging::resample(source, cible, static_cast<imaging::ResampleFilter>(filtres_->currentIndex())));
}

void Tminiatures::MinimageClick() {
    QListWidget* liste = panneau_->fichiers();
    // With no current entry in a non-empty list, the first entry is made current and loaded;
    // loading computes the miniature itself.
    if (!liste->currentItem() && liste->count() > 0) {
        liste->setCurrentRow(0);
        FichiersCClick();
        return;
    }
    CalculeMiniature();
}

void Tminiatures::FichiersCDblClick() {
    const QListWidgetItem* entree = panneau_->fichiers()->currentItem();
    // Needs apercu_ to be set.
    if (entree && apercu_)
        apercu_->montreApercu(panneau_->dossierSource() + entree->text());
}

void Tminiatures::FichiersCClick() {
    const QListWidgetItem* entree = panneau_->fichiers()->currentItem();
    if (!entree)
        return;
    // The name field is filled from the entry, without extension, only when empty.
    if (panneau_->destin()->text().isEmpty())
        panneau_->destin()->setText(nomSansExtension(entree->text()));
    // Source folder first, then the destination; an entry found in neither is ignored.
    QString chemin = panneau_->dossierSource() + entree->text();
    if (!QFileInfo::exists(chemin))
        chemin = panneau_->destination() + entree->text();
    if (!QFileInfo::exists(chemin))
        return;
    // Loaded with default options, unlike the converter's viewport-sized preview, since the
    // miniature is resampled from it.
    const imaging::LoadResult charge = imaging::loadImage(chemin);
    if (!charge.ok()) {
        // A load error only shows a message; the previews keep what they had.
        paroles_.MessageSimple(paroles_.Libelle(184) + u'\r' + charge.error);
        return;
    }
    imag_->montre(charge.image);
    CalculeMiniature();
}

void Tminiatures::TexteChange() {
    // Checks "Au début" when the rules say the typed text goes first; it is never unchecked here.
    if (forme().texteVaAuDebut())
        auDebut_->setChecked(true);
}

// Override cursors stack in Qt, so each occupe(true) must be paired with an occupe(false).
// enCours_ then drives the states.
void Tminiatures::occupe(bool oui) {
    if (oui)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    enCours_ = oui;
    appliqueEtat();
}

void Tminiatures::BtGenererClick() {
    QLineEdit* destin = panneau_->destin();
    if (const std::optional<RefusLot> refus = forme().refus()) {
        ditRefus(paroles_, *refus, *destin);
        return;
    }
    const QStringList noms = panneau_->noms();
    panneau_->nomRepCourant()->setText(panneau_->dossierSource());
    // The field is rewritten with the panel's resolved destination, and that text is the folder
    // used.
    destin->setText(panneau_->destination());
    const QString destination = destin->text();
    // A missing destination is made, one level only.
    if (!QFileInfo(destination).isDir() && !QDir().mkdir(destination)) {
        paroles_.BoiteMessage(QStringLiteral("M"), 273, 3);
        destin->setFocus();
        return;
    }
    // entreesMiniatures sets refuse to a non-negative value when a name is refused; -1 means none.
    int refuse = -1;
    const QList<LotImages::Entree> entrees =
        entreesMiniatures(panneau_->dossierSource(), noms, destination, texte_->text(), auDebut_->isChecked(),
                          enFin_->isChecked(), format_->extension(), refuse);
    const imaging::SaveParameters parametres = format_->parametres();
    const imaging::MiniatureSize voulue = *taille();
    // Same index-to-enum cast as the preview, so generation uses the filter the preview showed.
    const auto filtre = static_cast<imaging::ResampleFilter>(filtres_->currentIndex());
    const bool jamais = false; // the generator has no stop button
    occupe(true);
    // Each entry is written through writeMiniature with the size, filter and parameters read
    // before the run.
    const LotImages::Bilan bilan = lanceLot(
        {paroles_, occupation_, session_, remplace_, *panneau_->fichiers(), *imag_, *nom_}, entrees,
        force_->isChecked(), jamais,
        [&](const QString& source, const QString& fichier, const auto& charge, QString* raison) {
            return imaging::writeMiniature(source, fichier, voulue, filtre, parametres, 1,
                                           imaging::kOpenBudget, charge, raison);
        });
    occupe(false);
    // On failure the dialog stays open with no closing message here.
    if (bilan.echec)
        return;
    // A name the text or the folder makes invalid stops the run there; the dialog stays.
    if (refuse >= 0 && !bilan.annule) {
        paroles_.BoiteMessage(QStringLiteral("M"), 330, 3);
        texte_->setFocus();
        return;
    }
    // A cancelled run also reaches here, so it too gets this message and closes the dialog.
    paroles_.BoiteMessage(QStringLiteral("M"), 200, 3);
    accept();
}
