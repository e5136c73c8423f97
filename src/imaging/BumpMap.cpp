/*
 * Shades a picture as a relief lit by one distant light. Each pixel's grey level is taken as a
 * height, and the slope between its neighbours gives a surface normal. Lambert's cosine of that
 * normal against the light direction gives a shade, which is mixed into red, green and blue by the
 * depth while alpha is kept. A flat area keeps its pixels whatever the light.
 */
#include "BumpMap.h"

#include "PixelBands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace imaging {

QImage bumpMap(const QImage& image, int azimuthDegrees, int elevationDegrees, int depthPercent) {
    const QImage source = processingCopy(image);
    QImage result(source.size(), source.format());
    if (source.isNull() || result.isNull())
        return {};
    const double az = azimuthDegrees * std::numbers::pi / 180,
                 el = std::clamp(elevationDegrees, 0, 90) * std::numbers::pi / 180;
    // The light's direction as a unit vector; y is negated because rows grow downward, so azimuth
    // 90 puts the light above the picture.
    const double lx = std::cos(az) * std::cos(el), ly = -std::sin(az) * std::cos(el),
                 lz = std::sin(el);
    // The mix in 1/256: 0 keeps the pixel, 256 shades it fully.
    const int depth = std::clamp(depthPercent, 0, 100) * 256 / 100;
    const std::uint8_t* in = source.constBits();
    std::uint8_t* out = result.bits();
    const qsizetype inStride = source.bytesPerLine(), outStride = result.bytesPerLine();
    const int w = source.width(), h = source.height();
    // Coordinates are clamped so pixels past the edges repeat the edge; grey 0 to 255 becomes a
    // height of 0 to 1.
    const auto height = [&](int x, int y) {
        const QRgb p = reinterpret_cast<const QRgb*>(
            in + inStride * std::clamp(y, 0, h - 1))[std::clamp(x, 0, w - 1)];
        return qGray(p) / 255.0;
    };
    forEachRowBand(h, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto* s = reinterpret_cast<const QRgb*>(in + inStride * y);
            auto* d = reinterpret_cast<QRgb*>(out + outStride * y);
            for (int x = 0; x < w; ++x) {
                // The surface's normal from the slope of the heights, then Lambert's light,
                // with the flat picture lit as it was (a shade of 1).
                const double nx = height(x - 1, y) - height(x + 1, y),
                             ny = height(x, y - 1) - height(x, y + 1);
                const double n = std::sqrt(nx * nx + ny * ny + 1);
                const double light = (nx * lx + ny * ly + lz) / n;
                // Dividing by lz makes a flat pixel's shade exactly 1; at elevation 0 (lz 0)
                // nothing is shaded.
                const double shade = lz > 0 ? std::clamp(light / lz, 0.0, 2.0) : 1.0;
                const int k = static_cast<int>(std::lround(shade * 256));
                // E.g. depth 100 (256) with shade 0.5 (k 128) gives 32768 and halves each channel;
                // depth 50 (128) gives 49152, three quarters.
                const int factor = 256 * 256 + depth * (k - 256); // in 1/65536
                const auto channel = [&](int v) {
                    return std::clamp((v * factor + 32768) >> 16, 0, 255);
                };
                d[x] = qRgba(channel(qRed(s[x])), channel(qGreen(s[x])), channel(qBlue(s[x])),
                             qAlpha(s[x]));
            }
        }
    });
    return result;
}

} // namespace imaging
