#include "IconDirectory.h"

#include "../ByteReader.h"

#include <bit>

namespace imaging {

std::optional<IconEntry> largestIcon(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    const int reserved = r.u16le();
    const int type = r.u16le();
    const int count = r.u16le();
    if (!r.ok() || reserved != 0 || (type != 1 && type != 2) || count == 0)
        return std::nullopt;
    std::optional<IconEntry> best;
    for (int i = 0; i < count; ++i) {
        r.seek(6 + 16 * static_cast<std::size_t>(i));
        const int rawWidth = r.u8();
        const int rawHeight = r.u8();
        const int colours = r.u8();
        const int rawReserved = r.u8();
        r.skip(2);
        int bitCount = r.u16le();
        const std::uint32_t bytes = r.u32le();
        const std::uint32_t offset = r.u32le();
        // Each picture must lie after the directory and inside the file.
        if (!r.ok() || rawReserved != 0 || bytes == 0 || offset < r.pos() || offset > r.size() ||
            bytes > r.size() - offset)
            return std::nullopt;
        // Cursors keep the hot spot where icons keep planes and depth.
        if (type == 2 || bitCount == 0)
            bitCount = colours == 0 ? 32 : std::bit_width(static_cast<unsigned>(colours - 1));
        const IconEntry entry{i, rawWidth == 0 ? 256 : rawWidth, rawHeight == 0 ? 256 : rawHeight,
                              bitCount, offset, bytes};
        if (!best || entry.width * entry.height > best->width * best->height)
            best = entry;
    }
    return best;
}

} // namespace imaging
