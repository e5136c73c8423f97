/*
 * Computes erosion, dilation, opening and closing per colour channel over a square window. Each
 * square filter is two one-axis passes, the vertical one reading the horizontal one's output, and
 * opening and closing chain two such filters. A null picture at any stage, as when memory runs
 * out, comes back as null.
 */
#include "Morphology.h"

#include "PixelBands.h"

#include <algorithm>
#include <cstdint>

namespace imaging {

namespace {

// One pass along rows (horizontal) or columns: each channel the extreme of its 2 radius + 1
// neighbours on that axis. Erosion and dilation of a square are a pass along each axis.
QImage pass(const QImage& source, bool darkest, int radius, bool horizontal) {
    // A null result means memory ran out.
    QImage result(source.size(), source.format());
    if (result.isNull())
        return {};
    const std::uint8_t* in = source.constBits();
    std::uint8_t* out = result.bits();
    const qsizetype inStride = source.bytesPerLine(), outStride = result.bytesPerLine();
    const int width = source.width(), height = source.height();
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(in + inStride * y)[x];
    };
    forEachRowBand(height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto* d = reinterpret_cast<QRgb*>(out + outStride * y);
            for (int x = 0; x < width; ++x) {
                // The window is clipped at the picture's edge: with radius 2 and width 10, x 0
                // takes columns 0 to 2 and x 9 takes columns 7 to 9.
                const int from = std::max(0, (horizontal ? x : y) - radius);
                const int to =
                    std::min((horizontal ? width : height) - 1, (horizontal ? x : y) + radius);
                // The centre pixel lies inside the window, so starting from it changes nothing.
                int r = qRed(at(x, y)), g = qGreen(at(x, y)), b = qBlue(at(x, y));
                for (int k = from; k <= to; ++k) {
                    const QRgb p = horizontal ? at(k, y) : at(x, k);
                    const auto pick = [darkest](int a, int c) {
                        return darkest ? std::min(a, c) : std::max(a, c);
                    };
                    r = pick(r, qRed(p));
                    g = pick(g, qGreen(p));
                    b = pick(b, qBlue(p));
                }
                // Alpha is taken from the centre pixel, not filtered.
                d[x] = qRgba(r, g, b, qAlpha(at(x, y)));
            }
        }
    });
    return result;
}

QImage square(const QImage& source, bool darkest, int radius) {
    const QImage rows = pass(source, darkest, radius, true);
    // The vertical pass reads the row extremes, so each pixel ends as the extreme of the whole
    // square: radius 1 covers 3 by 3 pixels.
    return rows.isNull() ? QImage() : pass(rows, darkest, radius, false);
}

} // namespace

QImage morphology(const QImage& image, Morphology operation, int radius) {
    const QImage source = processingCopy(image);
    if (source.isNull())
        return {};
    radius = std::max(0, radius);
    switch (operation) {
    case Morphology::Erode:
        return square(source, true, radius);
    case Morphology::Dilate:
        return square(source, false, radius);
    case Morphology::Open: {
        const QImage eroded = square(source, true, radius);
        return eroded.isNull() ? QImage() : square(eroded, false, radius);
    }
    case Morphology::Close: {
        const QImage dilated = square(source, false, radius);
        return dilated.isNull() ? QImage() : square(dilated, true, radius);
    }
    }
    return {};
}

} // namespace imaging
