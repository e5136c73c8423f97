/*
 * Runs the resize dialog: width and height fields, a keep-ratio box, a filter list, a preview
 * switch and a scroll area with the preview. The size rules live in FormeRedimension. Each edit
 * passes through forme_.saisie, whose answer says whether to beep and whether to rewrite the
 * fields. CheckBox1Click then enables OK from forme_.changeActif and asks ApercuEnFond to resample
 * the reduced copy at the typed size times the copy's scale. prepare must run before each showing,
 * because it reloads the texts and filter, takes the copy and resets both fields to the picture's
 * size.
 */
#include "TfResize.h"

#include "ApercuEnFond.h"
#include "ui/services/Paroles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Names the control and returns the same pointer, so creating and naming fit in one expression.
template <class T> T* nomme(const char* nom, T* controle) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

} // namespace

TfResize::TfResize(Paroles& paroles, QWidget* parent)
    : QDialog(parent), paroles_(paroles), calcul_(new ApercuEnFond(this)) {
    setObjectName(QStringLiteral("TfResize"));
    setModal(true);
    edit1_ = nomme("Edit1", new QLineEdit(this));
    edit2_ = nomme("Edit2", new QLineEdit(this));
    checkBox1_ = nomme("CheckBox1", new QCheckBox(QStringLiteral("Conserver ratio"), this));
    checkBox1_->setChecked(true);
    filtres_ = nomme("FiltresRedim", new QComboBox(this));
    previsu_ = nomme("previsu", new QCheckBox(QStringLiteral("Prévisualisation"), this));
    previsu_->setChecked(true);
    imageEn1_ = nomme("ImageEn1", new QScrollArea(this));
    vue_ = new QLabel(imageEn1_);
    imageEn1_->setWidget(vue_);
    imageEn1_->setAlignment(Qt::AlignCenter);
    imageEn1_->setMinimumSize(320, 240);
    bitBtn2_ = nomme("BitBtn2", new QPushButton(QStringLiteral("Image d'origine"), this));
    bitBtn1_ = nomme("BitBtn1", new QPushButton(QStringLiteral("Change taille!"), this));
    annuler_ = nomme("btAnnuler", new QPushButton(QStringLiteral("Annuler"), this));
    bitBtn1_->setDefault(true);

    auto* champs = new QGridLayout;
    const char* noms[] = {"Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 4; ++i)
        etiquettes_[i] = nomme(noms[i], new QLabel(this));
    champs->addWidget(etiquettes_[3], 0, 0, 1, 2); // the limit
    champs->addWidget(etiquettes_[0], 1, 0);
    champs->addWidget(edit1_, 1, 1);
    champs->addWidget(etiquettes_[1], 2, 0);
    champs->addWidget(edit2_, 2, 1);
    champs->addWidget(checkBox1_, 3, 0, 1, 2);
    champs->addWidget(etiquettes_[2], 4, 0);
    champs->addWidget(filtres_, 4, 1);
    champs->addWidget(previsu_, 5, 0, 1, 2);
    champs->addWidget(bitBtn2_, 6, 0, 1, 2);
    champs->setRowStretch(7, 1);
    auto* haut = new QHBoxLayout;
    haut->addLayout(champs);
    haut->addWidget(imageEn1_, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(bitBtn1_);
    boutons->addWidget(annuler_);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addLayout(boutons);

    connect(edit1_, &QLineEdit::textChanged, this, &TfResize::Edit1Change);
    connect(edit2_, &QLineEdit::textChanged, this, &TfResize::Edit2Change);
    connect(checkBox1_, &QCheckBox::clicked, this, &TfResize::CheckBox1Click);
    // A new filter runs the same refresh as the ratio box, so the preview is recomputed with it.
    connect(filtres_, &QComboBox::currentIndexChanged, this, &TfResize::CheckBox1Click);
    connect(previsu_, &QCheckBox::clicked, this, &TfResize::previsuClick);
    connect(bitBtn2_, &QPushButton::clicked, this, &TfResize::BitBtn2Click);
    connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
    connect(calcul_, &ApercuEnFond::pret, this, &TfResize::montre);
}

TfResize::~TfResize() = default;

// Texts come from Paroles by number. The filter list is rebuilt from one string split on ';', with
// signals blocked so that clearing and refilling it starts no refresh.
void TfResize::FormShow() {
    etiquettes_[0]->setText(paroles_.Libelle(446));
    etiquettes_[1]->setText(paroles_.Libelle(447));
    checkBox1_->setText(paroles_.Libelle(279));
    bitBtn1_->setText(paroles_.Libelle(448));
    annuler_->setText(paroles_.Libelle(173));
    previsu_->setText(paroles_.Libelle(449));
    etiquettes_[2]->setText(paroles_.Libelle(450));
    bitBtn2_->setText(paroles_.Libelle(451));
    etiquettes_[3]->setText(paroles_.Libelle(452));
    const int choisi = filtres_->currentIndex();
    const QSignalBlocker bloque(filtres_);
    filtres_->clear();
    filtres_->addItems(paroles_.Libelle(435).split(u';'));
    // If the rebuilt list lacks that index, filtre() clamps what remains, so an index of -1 reads
    // as filter 0.
    filtres_->setCurrentIndex(choisi);
}

void TfResize::prepare(const QImage& image, const QColor& fond, int filtre) {
    FormShow();
    {
        const QSignalBlocker bloque(filtres_);
        // An out-of-range option is clamped: 99 becomes the last filter and -3 becomes the first.
        filtres_->setCurrentIndex(std::clamp(filtre, 0, imaging::kResampleFilterCount - 1));
    }
    copie_ = std::make_shared<CopieApercu>(image);
    forme_.largeurImage = image.width();
    forme_.hauteurImage = image.height();
    // The ratio setting is carried from the last showing, since checkBox1_ is not reset here.
    forme_.conserveRatio = checkBox1_->isChecked();
    QPalette palette = imageEn1_->palette();
    palette.setColor(QPalette::Window, fond);
    palette.setColor(QPalette::Base, fond); // the scroll area's viewport
    imageEn1_->setPalette(palette);
    BitBtn2Click();
    // Set after BitBtn2Click, whose refresh would otherwise leave OK enabled whenever changeActif
    // allows it.
    bitBtn1_->setEnabled(false);
}

imaging::ResampleFilter TfResize::filtre() const {
    return static_cast<imaging::ResampleFilter>(
        std::clamp(filtres_->currentIndex(), 0, imaging::kResampleFilterCount - 1));
}

QImage TfResize::apercu() const {
    return vue_->pixmap().isNull() ? QImage() : vue_->pixmap().toImage();
}

// While inhibe is set, saisie still passes the text to forme_ but returns before beeping,
// rewriting or refreshing, so filling both fields cannot recurse.
void TfResize::poseChamps() {
    forme_.inhibe = true;
    edit1_->setText(forme_.largeur);
    edit2_->setText(forme_.hauteur);
    forme_.inhibe = false;
}

// Returns the fields to the picture's size and shows the reduced copy directly, cancelling any
// pending resample first so it cannot replace the copy.
void TfResize::BitBtn2Click() {
    forme_.origine();
    poseChamps();
    edit1_->setFocus();
    if (previsu_->isChecked() && copie_) {
        calcul_->annule();
        montre(copie_->reduite());
    }
    CheckBox1Click();
}

void TfResize::Edit1Change(const QString& texte) {
    saisie(FormeRedimension::Cote::Largeur, texte);
}

void TfResize::Edit2Change(const QString& texte) {
    saisie(FormeRedimension::Cote::Hauteur, texte);
}

void TfResize::saisie(FormeRedimension::Cote cote, const QString& texte) {
    const FormeRedimension::Suite suite = forme_.saisie(cote, texte);
    if (forme_.inhibe)
        return;
    if (suite.bip)
        emit bip();
    if (suite.autre)
        poseChamps();
    CheckBox1Click();
}

// tailleSaisie gives nothing for an unusable size, and then the previous preview stays as it is. A
// size equal to the picture's shows the copy without resampling.
void TfResize::CheckBox1Click() {
    forme_.conserveRatio = checkBox1_->isChecked();
    bitBtn1_->setEnabled(forme_.changeActif());
    const std::optional<QSize> taille = forme_.tailleSaisie();
    if (!previsu_->isChecked() || !taille || !copie_)
        return;
    if (*taille == copie_->image().size()) {
        calcul_->annule();
        montre(copie_->reduite());
        return;
    }
    // The reduced copy stands for the picture: the size shrinks by the same scale.
    const double echelle = copie_->echelle();
    // With a scale of 0.25, a typed 800×600 asks for 200×150; a typed 1×1 rounds to 0 and is
    // raised to 1×1.
    const QSize voulue(std::max(1, static_cast<int>(std::lround(taille->width() * echelle))),
                       std::max(1, static_cast<int>(std::lround(taille->height() * echelle))));
    // The copy, size and filter are captured by value, so the job does not read the dialog's
    // controls.
    calcul_->demande([copie = copie_, voulue, filtre = filtre()] {
        return imaging::resample(copie->reduite(), voulue, filtre);
    });
}

void TfResize::previsuClick() {
    if (previsu_->isChecked())
        CheckBox1Click();
    else
        efface();
}

// The preview keeps its real size and the scroll area scrolls it, unlike the processor dialog,
// which scales into a square.
void TfResize::montre(const QImage& image) {
    vue_->setPixmap(QPixmap::fromImage(image));
    vue_->adjustSize();
}

void TfResize::efface() {
    calcul_->annule();
    vue_->clear();
    vue_->adjustSize();
}

// Clearing comes first, so no computation finishes into a closed dialog.
void TfResize::done(int resultat) {
    efface();
    copie_.reset(); // the picture is not held past the dialog
    QDialog::done(resultat);
}
