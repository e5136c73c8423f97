#include "Orientation.h"

#include "PictureMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace imaging {
namespace {

// The rows of a stored raster are turned upright in bands of this many rows.
constexpr int kBand = 16;

// Stored columns seen right to left (2, 3, 7, 8); stored rows seen bottom to top (3, 4, 6, 7).
constexpr bool columnsReversed(int orientation) {
    return orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
}
constexpr bool rowsReversed(int orientation) {
    return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
}

constexpr bool supportedDepth(int depth) {
    return depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32 || depth == 64;
}

// Runs `op.template operator()<Unit, kUnits>()`, where kUnits values of Unit make one pixel of
// `depth` bits. False for 1-bit pixels, which no unit holds.
template <typename Op> bool withPixelUnit(int depth, Op&& op) {
    switch (depth) {
    case 8: op.template operator()<std::uint8_t, 1>(); return true;
    case 16: op.template operator()<std::uint16_t, 1>(); return true;
    case 24: op.template operator()<std::uint8_t, 3>(); return true;
    case 32: op.template operator()<std::uint32_t, 1>(); return true;
    case 64: op.template operator()<std::uint64_t, 1>(); return true;
    default: return false;
    }
}

// Pixel x of a 1-bit row: the first pixel in the high bit (Format_Mono) or the low bit (MonoLSB).
struct Bits {
    bool highFirst;
    std::uint8_t mask(int x) const {
        return static_cast<std::uint8_t>(highFirst ? 0x80 >> (x & 7) : 1 << (x & 7));
    }
    bool get(const uchar* row, int x) const { return (row[x >> 3] & mask(x)) != 0; }
    void set(uchar* row, int x, bool on) const {
        if (on)
            row[x >> 3] |= mask(x);
        else
            row[x >> 3] &= static_cast<std::uint8_t>(~mask(x));
    }
};

Bits bitsOf(const QImage& image) {
    return {image.format() != QImage::Format_MonoLSB};
}

// Reverses the `width` pixels of one row in place.
void reverseRow(uchar* row, int width, int depth, Bits bits) {
    if (withPixelUnit(depth, [&]<typename Unit, int kUnits>() {
            auto* p = reinterpret_cast<Unit*>(row);
            for (int a = 0, b = width - 1; a < b; ++a, --b)
                std::swap_ranges(p + a * kUnits, p + (a + 1) * kUnits, p + b * kUnits);
        }))
        return;
    for (int a = 0, b = width - 1; a < b; ++a, --b) {
        const bool first = bits.get(row, a);
        bits.set(row, a, bits.get(row, b));
        bits.set(row, b, first);
    }
}

// Mirrors a picture in place for the orientations that keep its sides (2 to 4).
void mirrorInPlace(QImage& image, int orientation) {
    const qsizetype stride = image.bytesPerLine();
    uchar* start = image.bits();
    if (rowsReversed(orientation))
        for (int a = 0, b = image.height() - 1; a < b; ++a, --b)
            std::swap_ranges(start + a * stride, start + (a + 1) * stride, start + b * stride);
    if (columnsReversed(orientation))
        for (int y = 0; y < image.height(); ++y)
            reverseRow(start + y * stride, image.width(), image.depth(), bitsOf(image));
}

// Writes stored rows [first, first + count), `stride` bytes apart, as columns of `out`: the
// upright picture of a raster `storedHeight` rows high, turned by `orientation` (5 to 8).
// Stored row y becomes a column, stored column x a line of `out`.
void writeAsColumns(const uchar* rows, qsizetype stride, int first, int count, QImage& out,
                    int orientation, int storedHeight) {
    const int width = out.height();
    const qsizetype outStride = out.bytesPerLine();
    uchar* outStart = out.bits();
    const auto line = [&](int x) {
        return outStart + (columnsReversed(orientation) ? width - 1 - x : x) * outStride;
    };
    // Where the first of these rows lands on each line, and which way the next ones go.
    const int column = rowsReversed(orientation) ? storedHeight - 1 - first : first;
    const int step = rowsReversed(orientation) ? -1 : 1;
    if (withPixelUnit(out.depth(), [&]<typename Unit, int kUnits>() {
            constexpr qsizetype kPixel = sizeof(Unit) * kUnits;
            for (int x = 0; x < width; ++x) {
                uchar* to = line(x);
                const uchar* from = rows + x * kPixel;
                for (int i = 0; i < count; ++i, from += stride)
                    std::memcpy(to + (column + i * step) * kPixel, from, kPixel);
            }
        }))
        return;
    const Bits bits = bitsOf(out);
    for (int x = 0; x < width; ++x) {
        uchar* to = line(x);
        for (int i = 0; i < count; ++i)
            bits.set(to, column + i * step, bits.get(rows + i * stride, x));
    }
}

// A picture for a turned raster. Its 1-bit lines start cleared: the turn sets only the bits of
// pixels, and their padding is then the same in every picture.
QImage turnedPicture(QSize size, QImage::Format format) {
    QImage picture = newPicture(size.width(), size.height(), format);
    if (picture.depth() == 1)
        picture.fill(0);
    return picture;
}

} // namespace

QSize uprightSize(QSize stored, int orientation) {
    return orientationSwapsSides(orientation) ? stored.transposed() : stored;
}

QImage upright(QImage stored, int orientation) {
    if (orientation < 2 || orientation > 8 || stored.isNull())
        return stored;
    if (!supportedDepth(stored.depth()))
        stored = stored.convertToFormat(QImage::Format_ARGB32);
    if (!orientationSwapsSides(orientation)) {
        mirrorInPlace(stored, orientation); // bits() copies a shared picture first
        return stored;
    }
    QImage out = turnedPicture(stored.size().transposed(), stored.format());
    if (out.isNull())
        return out;
    out.setColorTable(stored.colorTable());
    out.setDotsPerMeterX(stored.dotsPerMeterY());
    out.setDotsPerMeterY(stored.dotsPerMeterX());
    for (int y = 0; y < stored.height(); y += kBand)
        writeAsColumns(stored.constScanLine(y), stored.bytesPerLine(), y,
                       std::min(kBand, stored.height() - y), out, orientation, stored.height());
    return out;
}

UprightRows::UprightRows(QSize stored, QImage::Format format, int orientation, int band)
    : stored_(stored), orientation_(orientation >= 1 && orientation <= 8 ? orientation : 1),
      bandRows_(std::max(1, band)) {
    if (!swaps()) {
        picture_ = newPicture(stored.width(), stored.height(), format);
        return;
    }
    picture_ = turnedPicture(stored.transposed(), format);
    band_ = QImage(stored.width(), bandRows_, format);
}

uchar* UprightRows::row(int y) {
    if (swaps())
        return band_.scanLine(y % bandRows_);
    return picture_.scanLine(rowsReversed(orientation_) ? stored_.height() - 1 - y : y);
}

void UprightRows::written(int end) {
    if (!swaps()) {
        if (columnsReversed(orientation_))
            for (int y = placed_; y < end; ++y)
                reverseRow(row(y), stored_.width(), picture_.depth(), bitsOf(picture_));
        placed_ = std::max(placed_, end);
        return;
    }
    if (end <= placed_ || (end % bandRows_ != 0 && end < stored_.height()))
        return;
    writeAsColumns(band_.constBits(), band_.bytesPerLine(), placed_, end - placed_, picture_,
                   orientation_, stored_.height());
    placed_ = end;
}

} // namespace imaging
