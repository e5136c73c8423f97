#pragma once

#include "PixelBands.h"

#include <QImage>

#include <cmath>
#include <cstdint>

namespace imaging {

// The colour at (x, y) of `source` (RGB32 or ARGB32) between its pixel centres, bilinear in
// 8-bit fixed point: a whole coordinate gives that pixel exactly. Outside the picture:
// `outside`.
inline QRgb sampleBilinear(const QImage& source, const std::uint8_t* bits, qsizetype stride,
                           double x, double y, QRgb outside) {
    const int w = source.width(), h = source.height();
    if (!(x > -1 && y > -1 && x < w && y < h))
        return outside;
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    const int fx = static_cast<int>(std::lround((x - fx0) * 256)),
              fy = static_cast<int>(std::lround((y - fy0) * 256));
    const auto at = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= w || py >= h)
            return outside;
        return reinterpret_cast<const QRgb*>(bits + stride * py)[px];
    };
    const QRgb p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1),
               p11 = at(x0 + 1, y0 + 1);
    const auto mix = [&](int shift) {
        const int a = (p00 >> shift) & 0xff, b = (p10 >> shift) & 0xff, c = (p01 >> shift) & 0xff,
                  d = (p11 >> shift) & 0xff;
        const int top = a * (256 - fx) + b * fx, bottom = c * (256 - fx) + d * fx;
        return static_cast<QRgb>(((top * (256 - fy) + bottom * fy + 32768) >> 16) & 0xff) << shift;
    };
    return mix(24) | mix(16) | mix(8) | mix(0);
}

// A picture of `size` whose pixel (x, y) is `source` sampled where where(x, y, sx, sy) puts it;
// rows spread over the cores.
template <class Where> QImage remap(const QImage& image, QSize size, QRgb outside, Where where) {
    const QImage source = processingCopy(image);
    QImage result(size, source.format());
    if (source.isNull() || result.isNull())
        return {};
    const std::uint8_t* in = source.constBits();
    std::uint8_t* out = result.bits();
    const qsizetype inStride = source.bytesPerLine(), outStride = result.bytesPerLine();
    forEachRowBand(size.height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto* d = reinterpret_cast<QRgb*>(out + outStride * y);
            for (int x = 0; x < size.width(); ++x) {
                double sx = x, sy = y;
                where(x, y, sx, sy);
                d[x] = sampleBilinear(source, in, inStride, sx, sy, outside);
            }
        }
    });
    return result;
}

} // namespace imaging
