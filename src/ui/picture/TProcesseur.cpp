/*
 * Builds a modal dialog whose tabs are generated from PageProcesseur descriptions, each parameter
 * becoming a combo box, a one-decimal spin box or an integer spin box. prepare replaces the tabs,
 * makes a reduced copy of the picture, shows it in the "before" square and asks for a first
 * preview. After that, every tab or field change hands the page's apply function, the field values
 * and the copy's scale to ApercuEnFond, whose pret signal fills the "after" square. operation
 * gives the same function and values at scale 1.0 for the full picture, and done cancels pending
 * work and drops the copy.
 */
#include "TProcesseur.h"

#include "ApercuEnFond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Also sets the size of the reduced copy made in prepare.
constexpr int CoteApercu = 260; // pixels of each preview's square

// Makes one of the two fixed, framed, centred squares that hold the before and after pictures.
QLabel* vueApercu(const char* nom, QWidget* parent) {
    auto* vue = new QLabel(parent);
    vue->setObjectName(QString::fromLatin1(nom));
    vue->setFixedSize(CoteApercu, CoteApercu);
    vue->setAlignment(Qt::AlignCenter);
    vue->setFrameShape(QFrame::Box);
    return vue;
}

} // namespace

TProcesseur::TProcesseur(QWidget* parent) : QDialog(parent), calcul_(new ApercuEnFond(this)) {
    setObjectName(QStringLiteral("TProcesseur"));
    setModal(true);
    onglets_ = new QTabWidget(this);
    onglets_->setObjectName(QStringLiteral("Pages"));
    avant_ = vueApercu("ImageAvant", this);
    apres_ = vueApercu("ImageApres", this);
    auto* previsu = new QCheckBox(QStringLiteral("Prévisualisation"), this);
    previsu->setObjectName(QStringLiteral("Previsu"));
    previsu->setChecked(true);
    // Checked and greyed, the box only shows that previews always run: nothing reads it.
    previsu->setEnabled(false); // every change is previewed
    auto* boutons = new QDialogButtonBox(this);
    auto* ok = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    auto* annuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("btAnnuler"));

    auto* apercus = new QHBoxLayout;
    apercus->addWidget(avant_);
    apercus->addWidget(apres_);
    auto* bas = new QHBoxLayout;
    bas->addWidget(previsu);
    bas->addStretch(1);
    bas->addWidget(boutons);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(onglets_, 1);
    tout->addLayout(apercus);
    tout->addLayout(bas);

    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(onglets_, &QTabWidget::currentChanged, this, [this] { previsualise(); });
    // A finished computation is scaled into the "after" square; its size there does not depend on
    // the size the job returned.
    connect(calcul_, &ApercuEnFond::pret, this, [this](const QImage& i) { montre(apres_, i); });
}

TProcesseur::~TProcesseur() = default;

void TProcesseur::prepare(std::vector<PageProcesseur> pages, const QImage& image) {
    calcul_->annule();
    {
        // Signals stay blocked while tabs are removed and added, so currentChanged cannot call
        // previsualise while pages_ and the tabs disagree or while copie_ still holds the previous
        // picture.
        const QSignalBlocker bloque(onglets_);
        while (onglets_->count() > 0) {
            QWidget* page = onglets_->widget(0);
            onglets_->removeTab(0);
            // removeTab leaves the page alive; deleting it also deletes its fields and their
            // connections.
            delete page;
        }
        pages_ = std::move(pages);
        for (const PageProcesseur& page : pages_)
            onglets_->addTab(construitPage(page), page.titre);
        // With no pages the index stays -1, which valeurs, operation and previsualise all treat as
        // nothing to do.
        onglets_->setCurrentIndex(0);
    }
    // Twice the preview's side is all a preview needs, and keeps every effect quick.
    copie_ = std::make_shared<CopieApercu>(image, qint64{4} * CoteApercu * CoteApercu);
    montre(avant_, copie_->reduite());
    previsualise();
}

QWidget* TProcesseur::construitPage(const PageProcesseur& page) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(page.nom));
    auto* champs = new QFormLayout(widget);
    for (const PageProcesseur::Parametre& p : page.parametres) {
        QWidget* champ = nullptr;
        if (!p.choix.isEmpty()) {
            auto* liste = new QComboBox(widget);
            liste->addItems(p.choix);
            liste->setCurrentIndex(p.defaut);
            connect(liste, &QComboBox::currentIndexChanged, this, [this] { previsualise(); });
            champ = liste;
        } else if (p.diviseur > 1) {
            auto* nombre = new QDoubleSpinBox(widget);
            nombre->setDecimals(1);
            nombre->setRange(double(p.min) / p.diviseur, double(p.max) / p.diviseur);
            nombre->setValue(double(p.defaut) / p.diviseur);
            connect(nombre, &QDoubleSpinBox::valueChanged, this, [this] { previsualise(); });
            champ = nombre;
        } else {
            auto* nombre = new QSpinBox(widget);
            nombre->setRange(p.min, p.max);
            nombre->setValue(p.defaut);
            connect(nombre, &QSpinBox::valueChanged, this, [this] { previsualise(); });
            champ = nombre;
        }
        // valeurs finds the field again by this name, so names must differ within a page.
        champ->setObjectName(QString::fromLatin1(p.nom));
        champs->addRow(p.titre, champ);
    }
    return widget;
}

std::vector<int> TProcesseur::valeurs() const {
    std::vector<int> v;
    const int index = onglets_->currentIndex();
    if (index < 0)
        return v;
    const QWidget* page = onglets_->widget(index);
    for (const PageProcesseur::Parametre& p : pages_[static_cast<std::size_t>(index)].parametres) {
        const QString nom = QString::fromLatin1(p.nom);
        // The checks follow construitPage's order; a decimal field is scaled back and rounded, so
        // 1.5 with divisor 10 gives 15.
        if (const auto* liste = page->findChild<QComboBox*>(nom))
            v.push_back(liste->currentIndex());
        else if (const auto* nombre = page->findChild<QDoubleSpinBox*>(nom))
            v.push_back(static_cast<int>(std::lround(nombre->value() * p.diviseur)));
        else
            v.push_back(page->findChild<QSpinBox*>(nom)->value());
    }
    return v;
}

std::function<QImage(const QImage&)> TProcesseur::operation() const {
    const int index = onglets_->currentIndex();
    if (index < 0)
        return {};
    // The function and values are captured by value, so later edits in the dialog do not change
    // the returned operation.
    return [applique = pages_[static_cast<std::size_t>(index)].applique,
            v = valeurs()](const QImage& image) { return applique(image, v, 1.0); };
}

void TProcesseur::previsualise() {
    const int index = onglets_->currentIndex();
    if (index < 0 || !copie_)
        return;
    // The job holds its own share of the copy, so it stays alive even after done resets copie_.
    calcul_->demande([copie = copie_, applique = pages_[static_cast<std::size_t>(index)].applique,
                      v = valeurs()] { return applique(copie->reduite(), v, copie->echelle()); });
}

QImage TProcesseur::apercu() const {
    return apres_->pixmap().isNull() ? QImage() : apres_->pixmap().toImage();
}

// Scaling keeps the aspect ratio: a 520×260 picture shows at 260×130.
void TProcesseur::montre(QLabel* vue, const QImage& image) {
    vue->setPixmap(QPixmap::fromImage(
        image.scaled(vue->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TProcesseur::done(int resultat) {
    calcul_->annule();
    copie_.reset();
    avant_->clear();
    apres_->clear();
    QDialog::done(resultat);
}
