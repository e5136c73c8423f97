#include "PixelBands.h"

#include "ParallelFor.h"

#include <algorithm>

namespace imaging {

QImage processingCopy(const QImage& image) {
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

bool canProcess(const QImage& image) {
    return !image.isNull() && image.width() >= 2 && image.height() >= 2 && image.depth() > 1;
}

void forEachRowBand(int height, const std::function<void(int first, int end)>& body, int threads) {
    // Bands small enough to share the work evenly, large enough to be worth handing out.
    constexpr int kBand = 32;
    const int bands = (height + kBand - 1) / kBand;
    parallelFor(bands, threads, [&](int band, int) {
        body(band * kBand, std::min(height, (band + 1) * kBand));
        return true;
    });
}

} // namespace imaging
