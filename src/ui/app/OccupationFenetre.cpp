#include "OccupationFenetre.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <memory>

bool OccupationFenetre::occupe() const {
    return jauge_->value() != 0;
}

GardeOccupation OccupationFenetre::occupation() {
    if (occupe())
        return {};
    return GardeOccupation(jauge_, changement_);
}

imaging::ProgressCallback OccupationFenetre::progression() {
    // The bar moves with the work and, being non-zero, tells every command to wait; the window
    // repaints meanwhile but takes no input. Repainting costs more than a step of most decodes,
    // so it happens at most every 50 ms.
    auto repeint = std::make_shared<QElapsedTimer>();
    return [this, repeint](int pourcent) {
        if (repeint->isValid() && repeint->elapsed() < 50)
            return true;
        repeint->start();
        jauge_->setValue(std::max(1, pourcent));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
}

imaging::ProgressCallback OccupationFenetre::progressionSansRepeindre() {
    return [this](int pourcent) {
        jauge_->setValue(std::max(1, pourcent));
        return true;
    };
}

void OccupationFenetre::bloqueSaisie(bool bloquee) {
    fenetre_.setEnabled(!bloquee);
}

void OccupationFenetre::afficheMessage(const QString& texte) {
    barre_->setText(texte);
}

QString OccupationFenetre::titreFenetre() const {
    return fenetre_.windowTitle();
}

void OccupationFenetre::poseTitreFenetre(const QString& titre) {
    fenetre_.setWindowTitle(titre);
}
