/*
 * Applies a user's 3 x 3 kernel to red, green and blue of every pixel. Edges are repeated by
 * clamping the coordinates, and alpha is kept from the centre pixel.
 */
#include "Convolution.h"

#include "PixelBands.h"

#include <algorithm>
#include <cstdint>

namespace imaging {

QImage convolve3x3(const QImage& image, const std::array<int, 9>& kernel, int divisor, int bias) {
    const QImage source = processingCopy(image);
    QImage result(source.size(), source.format());
    if (source.isNull() || result.isNull())
        return {};
    // A zero divisor counts as 1, which leaves the raw sums instead of dividing by zero below.
    if (divisor == 0)
        divisor = 1;
    const std::uint8_t* in = source.constBits();
    std::uint8_t* out = result.bits();
    const qsizetype inStride = source.bytesPerLine(), outStride = result.bytesPerLine();
    const int w = source.width(), h = source.height();
    forEachRowBand(h, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const QRgb* rows[3];
            for (int k = 0; k < 3; ++k)
                rows[k] =
                    reinterpret_cast<const QRgb*>(in + inStride * std::clamp(y + k - 1, 0, h - 1));
            auto* d = reinterpret_cast<QRgb*>(out + outStride * y);
            for (int x = 0; x < w; ++x) {
                int sum[3] = {0, 0, 0};
                for (int k = 0; k < 9; ++k) {
                    // k / 3 picks the row above, the pixel's own row or the one below; k % 3 minus
                    // 1 gives the column offset.
                    const QRgb p = rows[k / 3][std::clamp(x + k % 3 - 1, 0, w - 1)];
                    sum[0] += kernel[k] * qRed(p);
                    sum[1] += kernel[k] * qGreen(p);
                    sum[2] += kernel[k] * qBlue(p);
                }
                // Integer division truncates toward zero before the bias: a sum of -5 over 2 gives
                // -2. E.g. sharpening with 0 -1 0 -1 5 -1 0 -1 0 over a flat 100 gives 500 - 400,
                // still 100.
                const auto channel = [&](int s) { return std::clamp(s / divisor + bias, 0, 255); };
                d[x] = qRgba(channel(sum[0]), channel(sum[1]), channel(sum[2]), qAlpha(rows[1][x]));
            }
        }
    });
    return result;
}

} // namespace imaging
