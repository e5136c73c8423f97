#include "TgaHeader.h"

#include "../ByteReader.h"

namespace imaging {
namespace {
bool validEntryBits(int bits) {
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}
} // namespace

std::optional<TgaHeader> TgaHeader::parse(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    TgaHeader h;
    h.idLength = r.u8();
    const int mapType = r.u8();
    const int imageType = r.u8();
    h.mapFirst = r.u16le();
    h.mapLength = r.u16le();
    h.mapEntryBits = r.u8();
    r.skip(4); // origin on screen, not used
    h.width = r.u16le();
    h.height = r.u16le();
    h.pixelBits = r.u8();
    const int descriptor = r.u8();
    if (!r.ok() || mapType > 1 || (descriptor & 0xC0) != 0 || h.width == 0 || h.height == 0)
        return std::nullopt;
    h.hasColourMap = mapType == 1;
    h.rle = imageType >= 9;
    h.alphaBits = descriptor & 0x0F;
    h.rightToLeft = (descriptor & 0x10) != 0;
    h.topDown = (descriptor & 0x20) != 0;
    switch (imageType & 7) {
    case 1:
        h.kind = Kind::ColourMapped;
        if (!h.hasColourMap || h.mapLength == 0 || (h.pixelBits != 8 && h.pixelBits != 16))
            return std::nullopt;
        break;
    case 2:
        h.kind = Kind::TrueColour;
        if (!validEntryBits(h.pixelBits))
            return std::nullopt;
        break;
    case 3:
        h.kind = Kind::Grey;
        if (h.pixelBits != 8 && h.pixelBits != 16)
            return std::nullopt;
        break;
    default: return std::nullopt;
    }
    if ((imageType & ~0x0B) != 0 || (h.hasColourMap && !validEntryBits(h.mapEntryBits)) ||
        h.alphaBits > 8 || h.pixelDataOffset() > r.size())
        return std::nullopt;
    return h;
}

int TgaHeader::bitsPerSample() const {
    if (kind == Kind::ColourMapped)
        return pixelBits;
    return pixelBits == 15 || pixelBits == 16 ? (kind == Kind::Grey ? 8 : 5) : 8;
}

int TgaHeader::samplesPerPixel() const {
    switch (kind) {
    case Kind::ColourMapped: return 1;
    // Read from the header alone: the fourth byte of 32-bit pixels counts as alpha when the
    // descriptor gives alpha bits (the decoder also takes it when the pixels fill it); the
    // attribute bit of 16-bit pixels never does.
    case Kind::Grey: return pixelBits == 16 && alphaBits > 0 ? 2 : 1;
    case Kind::TrueColour:
        return pixelBits == 32 && alphaBits > 0 ? 4 : 3;
    }
    return 0;
}

} // namespace imaging
