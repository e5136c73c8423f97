#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace imaging {

// The header of a portable map: "P1" to "P6", then width, height and (except for bitmaps) the
// largest sample value, as decimal numbers separated by white space and "#" comments; one
// white-space character ends it.
struct PnmHeader {
    int kind = 0; // 1 to 3 text, 4 to 6 binary; 1 and 4 bitmaps, 2 and 5 grey, 3 and 6 colour
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t maxValue = 0; // 1 to 65535; 1 for bitmaps
    std::size_t dataOffset = 0;

    static std::optional<PnmHeader> parse(QByteArrayView data);

    int bitsPerSample() const;
    int samplesPerPixel() const { return kind == 3 || kind == 6 ? 3 : 1; }
};

} // namespace imaging
