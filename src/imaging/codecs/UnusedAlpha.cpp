/*
 * Checks every pixel and returns at the first nonzero alpha. Only when every alpha is zero does it
 * set each alpha to 255.
 */
#include "UnusedAlpha.h"

namespace imaging {

void opaqueWhenAlphaIsUnused(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    // The format then states that the picture has no alpha.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace imaging
