#include "Orientation.h"

#include "PictureMemory.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace imaging {
namespace {

// Pixel (x, y) of the result is pixel (y, x) of the source; `Unit` is one pixel of the
// format, or bytes of it.
template <typename Unit, int kUnits> void transposeUnits(const QImage& in, QImage& out) {
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<Unit*>(out.scanLine(y));
        const std::size_t column = static_cast<std::size_t>(y) * kUnits;
        for (int x = 0; x < out.width(); ++x) {
            const auto* from = reinterpret_cast<const Unit*>(in.constScanLine(x)) + column;
            for (int u = 0; u < kUnits; ++u)
                row[static_cast<std::size_t>(x) * kUnits + u] = from[u];
        }
    }
}

// 1-bit pixels, the first pixel in the high bit (Format_Mono) or the low bit (MonoLSB).
void transposeBits(const QImage& in, QImage& out, bool highFirst) {
    auto mask = [highFirst](int x) {
        return static_cast<std::uint8_t>(highFirst ? 0x80 >> (x & 7) : 1 << (x & 7));
    };
    for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        std::memset(row, 0, static_cast<std::size_t>(out.bytesPerLine()));
        const std::uint8_t inMask = mask(y);
        const int inByte = y >> 3;
        for (int x = 0; x < out.width(); ++x)
            if (in.constScanLine(x)[inByte] & inMask)
                row[x >> 3] |= mask(x);
    }
}

QImage transposed(const QImage& in) {
    const int depth = in.depth();
    if (depth != 1 && depth != 8 && depth != 16 && depth != 24 && depth != 32 && depth != 64)
        return transposed(in.convertToFormat(QImage::Format_ARGB32));
    QImage out = newPicture(in.height(), in.width(), in.format());
    if (out.isNull())
        return out;
    out.setColorTable(in.colorTable());
    out.setDotsPerMeterX(in.dotsPerMeterY());
    out.setDotsPerMeterY(in.dotsPerMeterX());
    switch (depth) {
    case 1: transposeBits(in, out, in.format() != QImage::Format_MonoLSB); break;
    case 8: transposeUnits<std::uint8_t, 1>(in, out); break;
    case 16: transposeUnits<std::uint16_t, 1>(in, out); break;
    case 24: transposeUnits<std::uint8_t, 3>(in, out); break;
    case 32: transposeUnits<std::uint32_t, 1>(in, out); break;
    default: transposeUnits<std::uint64_t, 1>(in, out); break;
    }
    return out;
}

} // namespace

QSize uprightSize(QSize stored, int orientation) {
    return orientationSwapsSides(orientation) ? stored.transposed() : stored;
}

QImage upright(QImage stored, int orientation) {
    switch (orientation) {
    case 2: return std::move(stored).mirrored(true, false);
    case 3: return std::move(stored).mirrored(true, true);
    case 4: return std::move(stored).mirrored(false, true);
    case 5: return transposed(stored);
    case 6: return transposed(stored).mirrored(true, false);
    case 7: return transposed(stored).mirrored(true, true);
    case 8: return transposed(stored).mirrored(false, true);
    default: return stored;
    }
}

} // namespace imaging
