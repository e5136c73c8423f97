/*
 * Shows a modal single-choice list. choisit fills it, preselects the current index clamped into
 * range, and returns the chosen row, or -1 when cancelled.
 */
#include "TChoixVideo.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

TChoixVideo::TChoixVideo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TChoixVideo"));
    auto* l = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Choix"));
    l->addWidget(liste_);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    l->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    hide();
}

int TChoixVideo::choisit(const QString& titre, const QStringList& choix, int courant) {
    setWindowTitle(titre);
    liste_->setAccessibleName(titre);
    liste_->clear();
    liste_->addItems(choix);
    // Examples: courant 7 with three choices selects row 2, and -1 selects row 0. With an empty
    // list the bound is 0, which matches no row.
    liste_->setCurrentRow(qBound(0, courant, int(choix.size()) - 1));
    if (exec() != QDialog::Accepted)
        return -1;
    // With an empty list, accepting also returns -1, since there is no current row.
    return liste_->currentRow();
}
