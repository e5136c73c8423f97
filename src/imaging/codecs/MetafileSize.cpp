/*
 * Tells WMF and EMF files apart by their header bytes and works out the size, at 96 pixels to the
 * inch, that a metafile is shown at. A WMF's size comes from its placeable header's frame, or else
 * from the mapping its first records set. An EMF's size comes from its header frame. sizeOf rounds
 * and bounds these sizes, and drawnSize scales a natural size down to the drawing limits.
 */
#include "MetafileSize.h"

#include "../ByteReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imaging {
namespace {

constexpr double kDotsPerInch = 96.0;

ByteReader readerOf(QByteArrayView data) {
    return ByteReader(reinterpret_cast<const std::uint8_t*>(data.data()),
                      static_cast<std::size_t>(data.size()));
}

// Rounds each side to whole pixels, and gives nothing when a side rounds to zero or less or goes
// beyond 65535: 100.4 by 0.4 becomes 100 by 0, which is refused.
std::optional<QSize> sizeOf(double width, double height) {
    const long w = std::lround(width), h = std::lround(height);
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535)
        return std::nullopt;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

} // namespace

bool isPlaceable(QByteArrayView data) {
    return readerOf(data).startsWith(0, "\xD7\xCD\xC6\x9A");
}

bool isWmf(QByteArrayView data) {
    const ByteReader r = readerOf(data);
    // A plain metafile header: type 1 (memory) or 2 (disk), header size 9 words, version 0x100
    // or 0x300.
    const bool plain = (r.startsWith(0, std::string_view("\x01\x00\x09\x00", 4)) ||
                        r.startsWith(0, std::string_view("\x02\x00\x09\x00", 4))) &&
                       (r.startsWith(4, std::string_view("\x00\x01", 2)) ||
                        r.startsWith(4, std::string_view("\x00\x03", 2)));
    return isPlaceable(data) || plain;
}

bool isEmf(QByteArrayView data) {
    const ByteReader r = readerOf(data);
    return r.startsWith(0, std::string_view("\x01\x00\x00\x00", 4)) && r.startsWith(40, " EMF");
}

namespace {

// The placeable header's frame and units per inch.
struct Placeable {
    QRectF frame;
    int unitsPerInch = 0;
};

std::optional<Placeable> placeable(QByteArrayView data) {
    if (!isPlaceable(data))
        return std::nullopt;
    ByteReader r = readerOf(data);
    r.seek(6);
    const int left = r.i16le(), top = r.i16le(), right = r.i16le(), bottom = r.i16le();
    const int inch = r.u16le();
    // A flat frame or zero units per inch would give an empty size or a division by zero, so such
    // a header counts as absent.
    if (!r.ok() || right == left || bottom == top || inch == 0)
        return std::nullopt;
    return Placeable{QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), inch};
}

// What the first records set: the map mode, the window extent and the viewport extent.
struct Mapping {
    int mapMode = 1; // MM_TEXT
    std::optional<QPoint> window;
    std::optional<QPoint> viewport;
};

Mapping firstMapping(QByteArrayView data, bool isPlaceableFile) {
    constexpr int kSetMapMode = 0x0103, kSetWindowExt = 0x020C, kSetViewportExt = 0x020E;
    // They are set at the start of a metafile; a header read holds only its first bytes.
    constexpr int kRecordsLooked = 4096;
    ByteReader r = readerOf(data);
    // Records start after the 18-byte metafile header, which follows the 22-byte placeable header
    // when there is one. Each record is a 32-bit length in 16-bit words, then a 16-bit function,
    // then its parameters.
    std::size_t at = (isPlaceableFile ? 22 : 0) + 18;
    Mapping mapping;
    bool modeSeen = false;
    for (int i = 0; i < kRecordsLooked && !(modeSeen && mapping.window && mapping.viewport); ++i) {
        r.seek(at);
        const std::uint32_t words = r.u32le();
        const int function = r.u16le();
        // Stops at the end record (function 0), at a length under 3 words, or at a record longer
        // than the data. The 6 bytes of length and function are already read, so a record of n
        // words needs n - 3 more words.
        if (!r.ok() || function == 0 || words < 3 || words > r.remaining() / 2 + 3)
            break;
        if (function == kSetMapMode && !modeSeen) {
            mapping.mapMode = r.u16le();
            modeSeen = true;
        } else if (function == kSetWindowExt || function == kSetViewportExt) {
            // Extent records store y before x. A zero extent is skipped, so a later record may
            // still set it.
            const int y = r.i16le(), x = r.i16le();
            std::optional<QPoint>& extent =
                function == kSetWindowExt ? mapping.window : mapping.viewport;
            if (r.ok() && !extent && x != 0 && y != 0)
                extent = QPoint(std::abs(x), std::abs(y));
        }
        at += static_cast<std::size_t>(words) * 2;
    }
    return mapping;
}

} // namespace

std::optional<QSizeF> wmfNaturalSize(QByteArrayView data) {
    constexpr int kIsotropic = 7, kAnisotropic = 8;
    if (!isWmf(data))
        return std::nullopt;
    // Example: a frame 1440 by 720 at 1440 units per inch gives 96 by 48 pixels.
    if (const auto header = placeable(data))
        return header->frame.size() * (kDotsPerInch / header->unitsPerInch);
    const Mapping mapping = firstMapping(data, false);
    const bool scaled = mapping.mapMode == kIsotropic || mapping.mapMode == kAnisotropic;
    // A scaling map mode with no viewport extent falls back to the window extent.
    if (const auto extent = scaled && mapping.viewport ? mapping.viewport : mapping.window)
        return QSizeF(extent->x(), extent->y());
    return std::nullopt;
}

std::optional<QSize> wmfSize(QByteArrayView data) {
    const auto natural = wmfNaturalSize(data);
    return natural ? sizeOf(natural->width(), natural->height()) : std::nullopt;
}

QSize drawnSize(QSizeF natural, std::int64_t budget) {
    const double pixels = natural.width() * natural.height();
    // Example: 1000 by 1000 with a budget of 1,000,000 bytes gives sqrt(1e6 / 4 / 1e6) = 0.5, so
    // the drawing is 500 by 500. With ample budget, 16384 by 8192 is held to 8192 on its long
    // side, also at scale 0.5.
    const double scale = std::min({1.0, kMaxDrawnSide / std::max(natural.width(), natural.height()),
                                   std::sqrt(static_cast<double>(budget) / 4.0 / pixels)});
    // At its own size, the size the header reader gives; reduced, never over the bounds.
    const auto side = [scale](double length) {
        const double scaled = length * scale;
        // Reduced sides are floored so the result stays within both limits. At scale 1 they are
        // rounded the way sizeOf rounds. No side falls below 1.
        return std::max(1, static_cast<int>(scale < 1 ? std::floor(scaled) : std::lround(scaled)));
    };
    return QSize(side(natural.width()), side(natural.height()));
}

std::optional<QSize> emfSize(QByteArrayView data) {
    ByteReader r = readerOf(data);
    if (!isEmf(data))
        return std::nullopt;
    // rclFrame, in hundredths of a millimetre.
    r.seek(24);
    const std::int64_t left = r.i32le(), top = r.i32le(), right = r.i32le(), bottom = r.i32le();
    if (!r.ok())
        return std::nullopt;
    // Example: a frame 21000 wide (210 mm) gives 21000 × 96 / 2540 ≈ 793.7, which rounds to 794.
    return sizeOf(static_cast<double>(std::llabs(right - left)) * kDotsPerInch / 2540.0,
                  static_cast<double>(std::llabs(bottom - top)) * kDotsPerInch / 2540.0);
}

} // namespace imaging
