#include "MetafileBitmap.h"

#include "../ByteReader.h"
#include "../Limits.h"

#include <algorithm>

namespace imaging {

std::optional<std::int64_t> wmfBitmapBytes(QByteArrayView dib, unsigned presetWidth,
                                           unsigned presetHeight) {
    constexpr std::uint32_t kCoreHeader = 12, kInfoHeader = 40;
    constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
    constexpr std::int64_t kColourBytes = 3; // libwmf's wmfRGB, one per palette entry
    ByteReader r(reinterpret_cast<const std::uint8_t*>(dib.data()),
                 static_cast<std::size_t>(dib.size()));
    const std::uint32_t headerSize = r.u32le();
    const bool core = headerSize == kCoreHeader;
    // The reader skips what follows the first 40 bytes of a header one byte at a time, up to
    // the size less 40 without sign: a header of 13 to 39 bytes would never end.
    if (!r.ok() || headerSize > r.size() || (!core && headerSize < kInfoHeader))
        return std::nullopt;
    std::uint32_t width = 0, height = 0, compression = kRgb, colours = 0;
    unsigned bits = 0;
    if (core) {
        width = r.u16le();
        height = r.u16le();
        r.skip(2); // planes
        bits = r.u16le();
    } else {
        width = r.u32le();
        height = r.u32le();
        r.skip(2); // planes
        bits = r.u16le();
        compression = r.u32le();
        r.skip(12); // image size, resolution
        colours = r.u32le();
    }
    if (!r.ok())
        return std::nullopt;
    // The reader keeps 16 bits of each side, unsigned: a bitmap stored from the top (its
    // height negative) becomes tens of thousands of rows high, and does not fit.
    const std::int64_t w = presetWidth != 0 ? presetWidth : width & 0xFFFF;
    const std::int64_t h = presetHeight != 0 ? presetHeight : height & 0xFFFF;
    // As many palette entries as the header counts, at most 2^bits up to 8 bits.
    const std::int64_t entries =
        bits <= 8 ? std::min<std::int64_t>(colours, std::int64_t{1} << bits) : colours;
    const std::int64_t after = dib.size() - static_cast<std::int64_t>(headerSize);
    const std::int64_t palette = entries * (core ? 3 : 4);
    if (w == 0 || h == 0 || palette > after)
        return std::nullopt;
    // RLE4 is unpacked one pixel to the byte, as 8 bits.
    if (compression == kRle4)
        bits = (bits << 1) & 0xFFFF;
    const std::int64_t pixels = pictureBytes(w, h, static_cast<int>(bits));
    if (compression == kRgb || compression == kBitFields) {
        if (pixels > after - palette)
            return std::nullopt;
    } else if (!((compression == kRle8 || compression == kRle4) && bits == 8)) {
        // Any other coding the reader allocates for, then refuses.
        return std::nullopt;
    }
    return pixels + entries * kColourBytes;
}

} // namespace imaging
