/*
 * Builds the wallpaper dialog: a hidden warning label, three layout radio buttons whose ids become
 * the returned Disposition, an "Activer immédiatement" box, and OK, Annuler and Aide buttons.
 * Captions are read from Paroles each time choisit opens the dialog, and the first layout is
 * checked again at each opening.
 */
#include "TEcrPappeint.h"

#include "ui/app/Construction.h"
#include "ui/services/Paroles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAide = 30;
constexpr const char* kItems[] = {"formatspap0", "formatspap1", "formatspap2"};

} // namespace

TEcrPappeint::TEcrPappeint(Paroles& paroles, QWidget* parent) : QDialog(parent), paroles_(paroles) {
    setObjectName(QStringLiteral("TEcrPappeint"));
    setWindowTitle(QStringLiteral("Papier peint"));
    auto* l = new QVBoxLayout(this);
    // The desktop's own warning of the original platform: nothing on this one stands between
    // the setting and the desktop, so the line is kept for its name and never shown.
    auto* avert = nomme<QLabel>("avert", this);
    avert->hide();
    l->addWidget(avert);
    auto* groupe = nomme<QGroupBox>("formatspap", this);
    auto* items = new QVBoxLayout(groupe);
    formats_ = new QButtonGroup(this);
    // Button ids 0 to 2 follow kItems and are cast straight to Disposition in choisit, so this
    // order has to match that enum's.
    for (int i = 0; i < 3; ++i) {
        auto* item = nomme<QRadioButton>(kItems[i], groupe);
        items->addWidget(item);
        formats_->addButton(item, i);
    }
    l->addWidget(groupe);
    activ_ = caseNommee("activ", QStringLiteral("Activer immédiatement"), this);
    l->addWidget(activ_);

    auto* bas = new QHBoxLayout;
    auto* ok = boutonNomme("BitBtn1", QStringLiteral("OK"), this);
    auto* annuler = boutonNomme("Annuler", QStringLiteral("Annuler"), this);
    annuler->setDefault(true); // Enter, like Escape, leaves the desktop alone
    auto* aide = boutonNomme("BitBtn2", QStringLiteral("Aide"), this);
    bas->addStretch(1);
    for (QPushButton* b : {ok, annuler, aide})
        bas->addWidget(b);
    l->addLayout(bas);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(aide, &QPushButton::clicked, this, [this] { paroles_.AfficheAide(kSujetAide); });
}

void TEcrPappeint::poseLibelles() {
    // Titles and captions are set on every opening, so any change in Paroles' texts shows the next
    // time the dialog opens.
    setWindowTitle(paroles_.Libelle(406));
    findChild<QGroupBox*>(QStringLiteral("formatspap"))->setTitle(paroles_.Libelle(407));
    poseLegendes(
        *this,
        {{kItems[0], 408}, {kItems[1], 409}, {kItems[2], 410}, {"activ", 411}, {"avert", 414}},
        [this](int n) { return paroles_.Libelle(n); });
}

bool TEcrPappeint::activer() const {
    return activ_->isChecked();
}

std::optional<Disposition> TEcrPappeint::choisit() {
    poseLibelles();
    // The layout goes back to the first at each showing, while the "Activer immédiatement" box
    // keeps its last state.
    formats_->button(0)->setChecked(true);
    // The checkedId test covers a group with no button checked, for which it returns -1.
    if (exec() != QDialog::Accepted || formats_->checkedId() < 0)
        return std::nullopt;
    return static_cast<Disposition>(formats_->checkedId());
}
