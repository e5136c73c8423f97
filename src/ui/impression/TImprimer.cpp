/*
 * Builds the print dialog: four margins, one of nine places, and a width and height in centimetres
 * with an optional kept ratio. mise gathers the controls into the MiseEnPage that both the preview
 * and printing pass to imprimeImage. ouvre keeps the picture and fits its size inside the margins
 * before showing the dialog. The printer lives as long as the dialog, so its settings carry over
 * from one printing to the next.
 */
#include "TImprimer.h"

#include "Impression.h"
#include "InviteImpression.h"
#include "ui/services/Paroles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

template <class T> T* nomme(const char* nom, QWidget* parent) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(nom));
    return w;
}

QDoubleSpinBox* champCm(const char* nom, QWidget* parent, double minimum) {
    auto* champ = nomme<QDoubleSpinBox>(nom, parent);
    // Values run from the given minimum to 500 cm with two decimals and half-centimetre steps.
    // Margins pass 0; width and height pass 0.01, so the picture's size never reaches zero.
    champ->setRange(minimum, 500);
    champ->setDecimals(2);
    champ->setSingleStep(0.5);
    champ->setSuffix(QStringLiteral(" cm"));
    return champ;
}

// The nine places, across then down, in the list's order.
const char* const Positions[] = {"En haut à gauche",   "En haut au centre", "En haut à droite",
                                 "Au milieu à gauche", "Au centre",         "Au milieu à droite",
                                 "En bas à gauche",    "En bas au centre",  "En bas à droite"};

} // namespace

TImprimer::TImprimer(Paroles& paroles, QWidget* parent)
    : QDialog(parent), paroles_(paroles),
      imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("TImprimer"));
    construit();
}

TImprimer::~TImprimer() = default;

void TImprimer::construit() {
    auto* l = new QVBoxLayout(this);
    auto* cadreMarges = new QGroupBox(QStringLiteral("Marges"), this);
    auto* formeMarges = new QFormLayout(cadreMarges);
    const char* noms[] = {"MargeGauche", "MargeHaut", "MargeDroite", "MargeBas"};
    const char* textes[] = {"Gauche", "Haut", "Droite", "Bas"};
    // Indexes 0 to 3 are left, top, right and bottom, the order in which mise reads them. Each
    // margin starts at 1 cm.
    for (int i = 0; i < 4; ++i) {
        marges_[i] = champCm(noms[i], cadreMarges, 0);
        marges_[i]->setValue(1);
        formeMarges->addRow(QString::fromUtf8(textes[i]), marges_[i]);
        marges_[i]->setAccessibleName(QStringLiteral("Marge ") + QString::fromUtf8(textes[i]));
    }
    l->addWidget(cadreMarges);

    auto* cadreImage = new QGroupBox(QStringLiteral("Image"), this);
    auto* formeImage = new QFormLayout(cadreImage);
    position_ = nomme<QComboBox>("Position", cadreImage);
    for (const char* p : Positions)
        position_->addItem(QString::fromUtf8(p));
    position_->setCurrentIndex(4);
    formeImage->addRow(QStringLiteral("Position"), position_);
    largeur_ = champCm("Largeur", cadreImage, 0.01);
    hauteur_ = champCm("Hauteur", cadreImage, 0.01);
    formeImage->addRow(QStringLiteral("Largeur"), largeur_);
    formeImage->addRow(QStringLiteral("Hauteur"), hauteur_);
    position_->setAccessibleName(QStringLiteral("Position"));
    largeur_->setAccessibleName(QStringLiteral("Largeur"));
    hauteur_->setAccessibleName(QStringLiteral("Hauteur"));
    ratio_ = nomme<QCheckBox>("ConserverRatio", cadreImage);
    ratio_->setText(QStringLiteral("Conserver ratio"));
    ratio_->setChecked(true);
    auto* ajuster = nomme<QPushButton>("BtAjuster", cadreImage);
    ajuster->setText(QStringLiteral("Ajuster à la page"));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(ratio_);
    ligne->addWidget(ajuster);
    formeImage->addRow(ligne);
    l->addWidget(cadreImage);

    auto* boutons = new QDialogButtonBox(this);
    auto* apercu = nomme<QPushButton>("BtApercu", this);
    apercu->setText(QStringLiteral("Aperçu..."));
    auto* imprimer = nomme<QPushButton>("BtImprimer", this);
    imprimer->setText(QStringLiteral("Imprimer..."));
    auto* fermer = nomme<QPushButton>("BtFermer", this);
    fermer->setText(QStringLiteral("Fermer"));
    boutons->addButton(apercu, QDialogButtonBox::ActionRole);
    boutons->addButton(imprimer, QDialogButtonBox::AcceptRole);
    boutons->addButton(fermer, QDialogButtonBox::RejectRole);
    imprimer->setDefault(true);
    l->addWidget(boutons);

    connect(largeur_, &QDoubleSpinBox::valueChanged, this, [this](double v) { LargeurChange(v); });
    connect(hauteur_, &QDoubleSpinBox::valueChanged, this, [this](double v) { HauteurChange(v); });
    connect(ajuster, &QPushButton::clicked, this, [this] { AjusterClick(); });
    connect(apercu, &QPushButton::clicked, this, [this] { ApercuClick(); });
    connect(imprimer, &QPushButton::clicked, this, [this] { ImprimerClick(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
}

MiseEnPage TImprimer::mise() const {
    MiseEnPage m;
    m.marges = {marges_[0]->value(), marges_[1]->value(), marges_[2]->value(), marges_[3]->value()};
    const int p = position_->currentIndex();
    // The list runs across, then down, so the column is the index modulo 3 and the row is its
    // quotient. For example, index 5, "Au milieu à droite", gives column 2 and row 1.
    m.horizontal = static_cast<Alignement>(p % 3);
    m.vertical = static_cast<Alignement>(p / 3);
    m.taille = {largeur_->value(), hauteur_->value()};
    return m;
}

int TImprimer::ouvre(const QImage& image) {
    image_ = image;
    setWindowTitle(paroles_.Libelle(285));
    // The picture is fitted before each showing, against the current page and margins. The margins
    // and the place keep the values they had at the last closing.
    AjusterClick();
    return exec();
}

void TImprimer::LargeurChange(double largeur) {
    // There is nothing to follow when the ratio is off or the picture has no width, and the width
    // check also keeps the division below from using zero.
    if (!ratio_->isChecked() || image_.width() <= 0)
        return;
    // Blocking the height field stops setValue from firing HauteurChange, which would set the
    // width again in return.
    const QSignalBlocker bloque(hauteur_);
    // For example, an 800 × 600 picture with a width of 20 cm gives a height of 20 × 600 / 800 =
    // 15 cm.
    hauteur_->setValue(largeur * image_.height() / image_.width());
}

void TImprimer::HauteurChange(double hauteur) {
    if (!ratio_->isChecked() || image_.height() <= 0)
        return;
    const QSignalBlocker bloque(largeur_);
    largeur_->setValue(hauteur * image_.width() / image_.height());
}

void TImprimer::AjusterClick() {
    const QSizeF taille = tailleAjustee(
        zoneImprimable(pageEnCentimetres(*imprimante_), mise().marges).size(), image_.size());
    // Both fields are blocked so neither handler recomputes one side from the other while the
    // fitted pair is written.
    const QSignalBlocker bloqueL(largeur_), bloqueH(hauteur_);
    largeur_->setValue(taille.width());
    hauteur_->setValue(taille.height());
}

void TImprimer::ApercuClick() {
    // The layout is captured by value, so every page the preview redraws uses the controls as they
    // stood when Aperçu was clicked.
    const MiseEnPage m = mise();
    invite_->apercu(
        *imprimante_, [this, m](QPrinter& p) { imprimeImage(p, image_, m); }, this);
}

void TImprimer::ImprimerClick() {
    // Cancelling the printer choice leaves the dialog open with nothing printed.
    if (!invite_->choisitImprimante(*imprimante_, this))
        return;
    if (!imprimeImage(*imprimante_, image_, mise()))
        paroles_.MessageSimple(QStringLiteral("L'impression n'a pas pu commencer."));
    // Once a printer was chosen, the dialog closes whether printing started or a message said it
    // could not.
    accept();
}
