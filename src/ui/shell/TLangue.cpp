/*
 * Lets the user pick a language file from the resources folder and install it. prepare fills the
 * list with nothing selected and "Selection" disabled. A click enables the button and a
 * double-click accepts. choisis runs prepare, then the modal loop, then appliqueChoix, which
 * installs a file only after an accepted dialog with a selection.
 */
#include "TLangue.h"

#include "core/shell/ChoixLangue.h"
#include "ui/app/Construction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TLangue::TLangue(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TLangue"));
    setWindowTitle(QStringLiteral("Lumeo - Langue"));
    auto* l = new QVBoxLayout(this);
    auto* fr = nomme<QLabel>("Label1", this);
    fr->setText(QStringLiteral("Choisissez la langue du programme..."));
    auto* en = nomme<QLabel>("Label2", this);
    en->setText(QStringLiteral("Select Lumeo Language..."));
    ficslng_ = nomme<QListWidget>("ficslng", this, QStringLiteral("Fichiers de langue"));
    bitBtn1_ = nomme<QPushButton>("BitBtn1", this);
    bitBtn1_->setText(QStringLiteral("Selection"));
    bitBtn1_->setDefault(true);
    auto* annuler = nomme<QPushButton>("BitBtn2", this);
    annuler->setText(QStringLiteral("Annuler"));
    l->addWidget(fr);
    l->addWidget(en);
    l->addWidget(ficslng_, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(bitBtn1_);
    boutons->addWidget(annuler);
    l->addLayout(boutons);

    // "Selection" stays disabled until an item is clicked, so pressing it normally finds a
    // selection; appliqueChoix still refuses an empty choice.
    connect(ficslng_, &QListWidget::itemClicked, this, [this] { bitBtn1_->setEnabled(true); });
    connect(ficslng_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void TLangue::prepare(const QString& dossierRessources) {
    ficslng_->clear();
    ficslng_->addItems(fichiersLangue(dossierRessources));
    // Both calls are needed: row -1 drops the current item and clearSelection drops any selection,
    // so choix() stays empty until the user clicks.
    ficslng_->setCurrentRow(-1);
    ficslng_->clearSelection();
    bitBtn1_->setEnabled(false);
}

QString TLangue::choix() const {
    const QList<QListWidgetItem*> choisis = ficslng_->selectedItems();
    // Only the first selected item counts.
    return choisis.isEmpty() ? QString() : choisis.first()->text();
}

bool TLangue::choisis(const QString& dossierRessources, const QString& dossierProgramme) {
    prepare(dossierRessources);
    exec();
    return appliqueChoix(dossierRessources, dossierProgramme);
}

bool TLangue::appliqueChoix(const QString& dossierRessources, const QString& dossierProgramme) {
    // The short-circuit order means installeLangue runs only after Accepted with a non-empty
    // choice; Cancel or Escape returns false without touching any file.
    return result() == QDialog::Accepted && !choix().isEmpty() &&
           installeLangue(dossierRessources, dossierProgramme, choix());
}
