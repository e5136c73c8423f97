#pragma once

#include "Decoding.h"

#include <QByteArrayView>

namespace imaging {

// Portable maps. The binary grey and colour maps ("P5", "P6"), which cameras, scanners and
// other tools write as plain uncompressed pictures, are read here in one pass straight into
// the picture; the text forms and bitmaps go to Qt's reader. Samples above 8 bits and maps
// whose largest value is not 255 are scaled to 0..255.
Decoded decodePnm(QByteArrayView data, const DecodeOptions& options);

} // namespace imaging
