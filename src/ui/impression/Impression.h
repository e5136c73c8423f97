#pragma once

#include "core/picture/MiseEnPage.h"

class QImage;
class QPrinter;

// The page's size in centimetres, as the printer's paper and orientation make it.
QSizeF pageEnCentimetres(const QPrinter& imprimante);

// Prints `image` on one page of `imprimante`, placed and sized as `mise` says; false when the
// printer cannot start (a file that cannot be written, a printer gone).
bool imprimeImage(QPrinter& imprimante, const QImage& image, const MiseEnPage& mise);
