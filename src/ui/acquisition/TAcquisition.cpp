/*
 * Builds the scan progress window: a device label, a bar and a stop button. `montre` resets it for
 * each scan and `progression` moves the bar. A stop request becomes the `arretDemande` signal
 * instead of closing the window, so hiding it is left to the caller.
 */
#include "TAcquisition.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TAcquisition::TAcquisition(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAcquisition"));
    auto* l = new QVBoxLayout(this);
    auto* appareil = new QLabel(this);
    appareil->setObjectName(QStringLiteral("Appareil"));
    l->addWidget(appareil);
    barre_ = new QProgressBar(this);
    barre_->setObjectName(QStringLiteral("Progression"));
    barre_->setAccessibleName(QStringLiteral("Progression"));
    // The range matches thousandths: 250 fills a quarter of the bar.
    barre_->setRange(0, 1000);
    barre_->setTextVisible(false);
    l->addWidget(barre_);
    annuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    annuler_->setObjectName(QStringLiteral("BtAnnuler"));
    l->addWidget(annuler_, 0, Qt::AlignRight);
    connect(annuler_, &QPushButton::clicked, this, &TAcquisition::reject);
    hide();
}

void TAcquisition::montre(const QString& titre, const QString& appareil) {
    setWindowTitle(titre);
    // The label is found by its objectName, since no member keeps it.
    findChild<QLabel*>(QStringLiteral("Appareil"))->setText(appareil);
    barre_->setValue(0);
    annuler_->setEnabled(true);
    // A window of its own: it is enabled again after the main window, which disabled it.
    setEnabled(true);
    show();
}

void TAcquisition::progression(int milliemes) {
    barre_->setValue(milliemes);
}

void TAcquisition::reject() {
    // Disabled so that a scan gets one stop request; `montre` enables it again for the next scan.
    annuler_->setEnabled(false);
    emit arretDemande();
}
