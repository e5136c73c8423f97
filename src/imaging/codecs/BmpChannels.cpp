#include "BmpChannels.h"

#include "../ByteReader.h"

#include <array>
#include <bit>

namespace imaging {
namespace {

// For a channel of `bits` bits that Qt shifted left by 8 - bits: the value it should have.
std::array<std::uint8_t, 256> widening(int bits) {
    std::array<std::uint8_t, 256> table{};
    const int largest = (1 << bits) - 1;
    for (int q = 0; q < 256; ++q) {
        const int value = q >> (8 - bits);
        table[static_cast<std::size_t>(q)] =
            static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
    }
    return table;
}

} // namespace

void widenShortBmpChannels(QImage& image, QByteArrayView file) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(file.data()),
                 static_cast<std::size_t>(file.size()));
    r.seek(14);
    const std::uint32_t headerSize = r.u32le();
    r.seek(28);
    const int bitCount = r.u16le();
    const std::uint32_t compression = r.u32le();
    if (!r.ok() || headerSize < 40 || bitCount != 16 ||
        (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32))
        return;
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F}; // the 5-5-5 layout of plain 16-bit
    if (compression == 3 || compression == 6) {
        r.seek(54); // after a 40-byte header, or inside a longer one: the same place
        for (auto& mask : masks)
            mask = r.u32le();
        if (!r.ok())
            return;
    }
    std::array<std::uint8_t, 256> tables[3];
    bool needed = false;
    for (int c = 0; c < 3; ++c) {
        const int bits = std::popcount(masks[c]);
        tables[c] = bits > 0 && bits < 8 ? widening(bits) : widening(8);
        needed = needed || (bits > 0 && bits < 8);
    }
    if (!needed)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(tables[0][qRed(row[x])], tables[1][qGreen(row[x])],
                           tables[2][qBlue(row[x])], qAlpha(row[x]));
    }
}

} // namespace imaging
