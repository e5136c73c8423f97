/*
 * Pumps the dialog's events during a run, moves the newest loaded picture into the preview, and
 * makes the entry under way the list's current row.
 */
#include "PortsLotDialogue.h"

#include "ApercuImage.h"

#include <QCoreApplication>
#include <QListWidget>

bool PortsLotDialogue::arretDemande() {
    QCoreApplication::processEvents();
    if (QImage image; dernier_.prends(image))
        apercu_.montre(image);
    return arret_;
}

void PortsLotDialogue::enCours(int index) {
    liste_.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
