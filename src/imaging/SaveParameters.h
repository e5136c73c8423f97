#pragma once

#include "codecs/TiffCodec.h"

#include <QStringView>

namespace imaging {

// The writer's parameters for every format. A default-constructed value is the reset state;
// callers reset, then apply the user's choices, before every write.
struct SaveParameters {
    int jpegQuality = 75;
    bool jpegProgressive = false;
    bool jpegGrey = false;
    bool jpegPlain = false; // the plain encoder: quality and grey only
    bool pcxRle = false;
    bool pngInterlace = false;
    int pngLevel = 0;
    TiffCompression tiffCompression = TiffCompression::None;

    void reset() { *this = SaveParameters{}; }

    // "NONE", "CCITT" and "PACKBITS" name the TIFF compressions (case ignored); any other
    // text leaves the picture uncompressed.
    static TiffCompression tiffCompressionFromText(QStringView text);
};

} // namespace imaging
