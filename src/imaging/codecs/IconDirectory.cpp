#include "IconDirectory.h"

#include "../ByteReader.h"
#include "IcoCodec.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace imaging {
namespace {

// The length of a PNG picture up to the end of its IEND chunk; nothing when the chunks run
// past `png` first.
std::optional<std::uint64_t> pngLength(QByteArrayView png) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(png.data()),
                 static_cast<std::size_t>(png.size()));
    r.seek(8);
    while (r.ok()) {
        const std::uint32_t length = r.u32be();
        const std::uint32_t type = r.u32be();
        const std::uint64_t end = std::uint64_t{r.pos()} + length + 4;
        if (!r.ok() || end > r.size())
            return std::nullopt;
        if (type == 0x49454E44) // "IEND"
            return end;
        r.seek(static_cast<std::size_t>(end));
    }
    return std::nullopt;
}

// The bytes an entry's own header says it takes: a PNG up to its end, a bitmap through its
// mask; nothing when the header does not tell (run-length bitmaps, bytes that are neither).
std::optional<std::uint64_t> ownLength(QByteArrayView entry) {
    if (isPngEntry(entry))
        return pngLength(entry);
    const auto bitmap = iconBitmap(entry);
    if (!bitmap || !bitmap->maskOffset)
        return std::nullopt;
    const std::uint64_t maskRow = (static_cast<std::uint64_t>(bitmap->header.width) + 31) / 32 * 4;
    return *bitmap->maskOffset + maskRow * static_cast<std::uint64_t>(bitmap->header.height);
}

// Some writers put a wrong size in the directory (8 bytes for a whole bitmap): an entry too
// small for what its own header describes takes that length, bounded by the next entry's
// picture or the file's end (`room`).
std::uint32_t entryBytes(QByteArrayView data, std::uint32_t offset, std::uint32_t declared,
                         std::uint32_t room) {
    const std::optional<std::uint64_t> own = ownLength(data.sliced(offset, room));
    if (!own || declared >= *own)
        return declared;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(*own, room));
}

} // namespace

std::optional<IconEntry> largestIcon(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    const int reserved = r.u16le();
    const int type = r.u16le();
    const int count = r.u16le();
    if (!r.ok() || reserved != 0 || (type != 1 && type != 2) || count == 0)
        return std::nullopt;
    std::optional<IconEntry> best;
    std::vector<std::uint32_t> offsets;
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
        if (!r.ok() || rawReserved != 0 || offset < r.pos() || offset >= r.size() ||
            bytes > r.size() - offset)
            return std::nullopt;
        offsets.push_back(offset);
        // Cursors keep the hot spot where icons keep planes and depth.
        if (type == 2 || bitCount == 0)
            bitCount = colours == 0 ? 32 : std::bit_width(static_cast<unsigned>(colours - 1));
        const IconEntry entry{i, rawWidth == 0 ? 256 : rawWidth, rawHeight == 0 ? 256 : rawHeight,
                              bitCount, offset, bytes};
        if (!best || entry.width * entry.height > best->width * best->height)
            best = entry;
    }
    std::uint64_t end = r.size();
    for (const std::uint32_t offset : offsets)
        if (offset > best->offset)
            end = std::min<std::uint64_t>(end, offset);
    const auto room = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(end - best->offset, std::numeric_limits<std::uint32_t>::max()));
    best->bytes = entryBytes(data, best->offset, best->bytes, room);
    if (best->bytes == 0)
        return std::nullopt;
    return best;
}

} // namespace imaging
