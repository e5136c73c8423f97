#pragma once

#include "Decoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace imaging {

// Truevision TGA: colour-mapped, grey and true colour (15, 16, 24, 32 bits), run-length or
// raw, any origin corner.
Decoded decodeTga(QByteArrayView data, const DecodeOptions& options);

// Writes uncompressed TGA: 8-bit grey, 24-bit colour, or 32-bit with an alpha channel.
QByteArray encodeTga(const QImage& image);

} // namespace imaging
