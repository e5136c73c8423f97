#include "PcxHeader.h"

#include "../ByteReader.h"

namespace imaging {

std::optional<PcxHeader> PcxHeader::parse(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    if (r.size() < kSize || r.at(0) != 0x0A)
        return std::nullopt;
    PcxHeader h;
    h.version = r.at(1);
    const int encoding = r.at(2);
    h.bitsPerPixel = r.at(3);
    r.seek(4);
    const int xmin = r.u16le(), ymin = r.u16le(), xmax = r.u16le(), ymax = r.u16le();
    r.seek(16);
    for (QRgb& colour : h.egaPalette) {
        const int red = r.u8(), green = r.u8(), blue = r.u8();
        colour = qRgb(red, green, blue);
    }
    r.seek(65);
    h.planes = r.u8();
    h.bytesPerLine = r.u16le();
    if (!r.ok() || (h.version != 0 && (h.version < 2 || h.version > 5)) || encoding > 1 ||
        xmax < xmin || ymax < ymin)
        return std::nullopt;
    h.rle = encoding == 1;
    h.width = xmax - xmin + 1;
    h.height = ymax - ymin + 1;
    const int bits = h.bitsPerPixel;
    const bool supported = (bits == 1 && h.planes >= 1 && h.planes <= 4) ||
                           ((bits == 2 || bits == 4) && h.planes == 1) ||
                           (bits == 8 && (h.planes == 1 || h.planes == 3 || h.planes == 4));
    // Each plane's line holds the picture's width, padded to an even number of bytes (some
    // writers pad to four); far longer lines are no layout any writer makes, and would make a
    // small file expand to lines much larger than its picture.
    constexpr long long kMostPadding = 16;
    const long long needed = (static_cast<long long>(h.width) * bits + 7) / 8;
    if (!supported || h.bytesPerLine < needed || h.bytesPerLine > needed + kMostPadding)
        return std::nullopt;
    return h;
}

} // namespace imaging
