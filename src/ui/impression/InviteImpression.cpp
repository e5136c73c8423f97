/*
 * Puts the print questions to the person through Qt's modal print dialog and print preview, each
 * built for one call.
 */
#include "InviteImpression.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool InviteImpressionFenetres::choisitImprimante(QPrinter& imprimante, QWidget* parent) {
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}

void InviteImpressionFenetres::apercu(QPrinter& imprimante,
                                      const std::function<void(QPrinter&)>& dessine,
                                      QWidget* parent) {
    QPrintPreviewDialog dialogue(&imprimante, parent);
    // Each repaint of the preview calls dessine on the printer Qt hands over; the captured
    // reference stays valid because exec blocks until the preview closes.
    QObject::connect(&dialogue, &QPrintPreviewDialog::paintRequested, &dialogue,
                     [&dessine](QPrinter* p) { dessine(*p); });
    dialogue.exec();
}
