#pragma once

#include "Decoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace imaging {

// ZSoft PCX: 1, 2, 4 and 8 bits, planar layouts, run-length or raw.
Decoded decodePcx(QByteArrayView data, const DecodeOptions& options);

// Writes 1-bit black and white, 8-bit palette (palette and grey pictures) or 24-bit planar
// RGB into `out`, run-length encoded when `rle` is set. Returns an empty text on success, else
// why the picture cannot be stored (its lines too long for the header's 16-bit fields).
QString encodePcx(const QImage& image, bool rle, QByteArray& out);

} // namespace imaging
