/*
 * Equalises red, green and blue separately. It counts the three histograms on one thread, turns
 * each into a cumulative table, then maps every pixel through the tables with alpha kept.
 */
#include "Equalize.h"

#include "PixelBands.h"

#include <array>
#include <cstdint>

namespace imaging {

QImage equalize(const QImage& image) {
    const QImage source = processingCopy(image);
    if (source.isNull())
        return {};
    // The histograms are a cheap pass on one thread; the mapping is spread below.
    std::array<std::array<std::int64_t, 256>, 3> counts{};
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            ++counts[0][qRed(row[x])];
            ++counts[1][qGreen(row[x])];
            ++counts[2][qBlue(row[x])];
        }
    }
    // Kept in 64 bits so that counts times 255 cannot overflow on large pictures.
    const std::int64_t total = std::int64_t{source.width()} * source.height();
    std::array<std::array<std::uint8_t, 256>, 3> tables{};
    for (int c = 0; c < 3; ++c) {
        std::int64_t first = 0; // pixels at the lowest level used
        for (std::int64_t n : counts[c])
            if (n > 0) {
                first = n;
                break;
            }
        std::int64_t cumulative = 0;
        for (int v = 0; v < 256; ++v) {
            cumulative += counts[c][v];
            // The lowest level in use maps to 0 and the highest to 255: levels 50 (3 pixels) and
            // 200 (1 pixel) give 0 and 255. A channel using a single level has a span of 0 and
            // maps to itself.
            const std::int64_t span = total - first;
            tables[c][v] =
                span <= 0
                    ? static_cast<std::uint8_t>(v)
                    : static_cast<std::uint8_t>(((cumulative - first) * 255 + span / 2) / span);
        }
    }
    return mapPixels(source, [&](QRgb p) {
        return qRgba(tables[0][qRed(p)], tables[1][qGreen(p)], tables[2][qBlue(p)], qAlpha(p));
    });
}

} // namespace imaging
