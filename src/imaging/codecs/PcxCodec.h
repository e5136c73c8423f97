#pragma once

#include "Decoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace imaging {

// ZSoft PCX: 1, 2, 4 and 8 bits, planar layouts, run-length or raw.
Decoded decodePcx(QByteArrayView data, const DecodeOptions& options);

// Writes 1-bit black and white, 8-bit palette (palette and grey pictures) or 24-bit planar
// RGB, run-length encoded when `rle` is set.
QByteArray encodePcx(const QImage& image, bool rle);

} // namespace imaging
