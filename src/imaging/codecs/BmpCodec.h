#pragma once

#include "Decoding.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace imaging {

// The fields of a BMP's info header that decoding needs, read from a file with its 14-byte
// file header ("BM") or from a bare device-independent bitmap (the info header first, as the
// clipboard holds it).
struct BmpHeader {
    std::uint32_t headerSize = 0; // 12 (OS/2 core), 40, 52, 56, 108, 124, ...
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive; see topDown
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    // Red, green, blue and alpha masks of 16- and 32-bit pictures (alpha 0: opaque). parse()
    // sets alpha only from bit fields: the fourth byte of a plain 32-bit BMP pixel is not alpha.
    std::uint32_t masks[4] = {0, 0, 0, 0};
    // The alpha mask is not the file's own (an icon's plain 32-bit pixels): when no pixel fills
    // it, the picture is opaque. An alpha mask the file gives is taken as it is, even all 0.
    bool alphaAssumed = false;
    int paletteEntries = 0;
    int paletteEntrySize = 4; // 3 in the OS/2 core layout
    std::size_t paletteOffset = 0;
    std::size_t pixelOffset = 0;

    static std::optional<BmpHeader> parse(QByteArrayView data);
};

// True when `data` starts with an info header of 40, 56, 108 or 124 bytes whose fields are
// consistent (one plane, a bit count and compression that go together, a picture size within
// the limits): a bare bitmap without its file header.
bool isBareDib(QByteArrayView data);

// Windows and OS/2 bitmaps: 1, 4, 8 bits with a palette (raw or run-length), 16 and 32 bits
// with or without bit fields (alpha included), 24 bits; bottom-up or top-down.
Decoded decodeBmp(QByteArrayView data, const DecodeOptions& options);

// The pixels `header` describes in `data`: the same decoding for a header that the caller
// parsed and adjusted, as icons need (half the rows declared, alpha in plain 32-bit pixels).
Decoded decodeBmp(QByteArrayView data, const BmpHeader& header, const DecodeOptions& options);

} // namespace imaging
