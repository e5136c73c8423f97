#pragma once

#include <QImage>

#include <cstdint>
#include <functional>

namespace imaging {

// The adjustments and effects work on 32-bit pictures, 8 bits per channel; these helpers bring
// a picture to that form and spread the work over the cores.

// The picture as the adjustments and effects take it: RGB32, or straight ARGB32 when it has
// alpha (its alpha goes through them unchanged). Null when the picture is.
QImage processingCopy(const QImage& image);

// Whether the adjustments and effects take this picture: at least 2 x 2 pixels and more than
// one bit per pixel (a black-and-white picture has no colour to adjust).
bool canProcess(const QImage& image);

// Calls body(first, end) on bands of rows covering [0, height), on every core. Each row is
// computed the same way whatever thread takes it, so the result never depends on the threads.
// Take rows through a base address fetched before the call (QImage::bits()): scanLine() may
// detach, which is not for several threads at once.
void forEachRowBand(int height, const std::function<void(int first, int end)>& body,
                    int threads = 0);

// A picture of the same size and format as `image` whose every pixel is f(pixel) (QRgb with
// its alpha). Null when memory runs out.
template <class F> QImage mapPixels(const QImage& image, F f, int threads = 0) {
    const QImage source = processingCopy(image);
    QImage result(source.size(), source.format());
    if (source.isNull() || result.isNull())
        return {};
    const std::uint8_t* in = source.constBits();
    std::uint8_t* out = result.bits();
    const qsizetype inStride = source.bytesPerLine(), outStride = result.bytesPerLine();
    const int width = source.width();
    forEachRowBand(
        source.height(),
        [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                const auto* s = reinterpret_cast<const QRgb*>(in + inStride * y);
                auto* d = reinterpret_cast<QRgb*>(out + outStride * y);
                for (int x = 0; x < width; ++x)
                    d[x] = f(s[x]);
            }
        },
        threads);
    return result;
}

} // namespace imaging
