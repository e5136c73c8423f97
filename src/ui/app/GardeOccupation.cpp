/*
 * Construction sets the gauge to 1 and shows the wait cursor; destruction puts both back. The
 * change callback runs each time so the enabled commands follow. A moved-from guard holds a null
 * gauge and restores nothing.
 */
#include "GardeOccupation.h"

#include <QApplication>

GardeOccupation::GardeOccupation(QProgressBar* jauge, std::function<void()> changement)
    : jauge_(jauge), changement_(std::move(changement)) {
    jauge_->setValue(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (changement_)
        changement_();
}

GardeOccupation::GardeOccupation(GardeOccupation&& autre) noexcept
    : jauge_(autre.jauge_), changement_(std::move(autre.changement_)) {
    autre.jauge_ = nullptr;
}

GardeOccupation::~GardeOccupation() {
    if (!jauge_)
        return;
    jauge_->setValue(0);
    QApplication::restoreOverrideCursor();
    if (changement_)
        changement_();
}
