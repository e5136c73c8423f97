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

bool isPlaceable(const ByteReader& r) { return r.startsWith(0, "\xD7\xCD\xC6\x9A"); }

std::optional<QSize> sizeOf(double width, double height) {
    const long w = std::lround(width), h = std::lround(height);
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535)
        return std::nullopt;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

} // namespace

bool isWmf(QByteArrayView data) {
    const ByteReader r = readerOf(data);
    // A plain metafile header: type 1 (memory) or 2 (disk), header size 9 words, version 0x100
    // or 0x300.
    const bool plain = (r.startsWith(0, std::string_view("\x01\x00\x09\x00", 4)) ||
                        r.startsWith(0, std::string_view("\x02\x00\x09\x00", 4))) &&
                       (r.startsWith(4, std::string_view("\x00\x01", 2)) ||
                        r.startsWith(4, std::string_view("\x00\x03", 2)));
    return isPlaceable(r) || plain;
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
    ByteReader r = readerOf(data);
    if (!isPlaceable(r))
        return std::nullopt;
    r.seek(6);
    const int left = r.i16le(), top = r.i16le(), right = r.i16le(), bottom = r.i16le();
    const int inch = r.u16le();
    if (!r.ok() || right == left || bottom == top || inch == 0)
        return std::nullopt;
    return Placeable{QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), inch};
}

// The first window origin and extent that the records set (origin 0, 0 when none is set).
struct Window {
    QPoint origin;
    std::optional<QPoint> extent;
};

Window firstWindow(QByteArrayView data, bool isPlaceableFile) {
    constexpr int kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C;
    // Windows are set at the start of a metafile; a header read holds only its first bytes.
    constexpr int kRecordsLooked = 4096;
    ByteReader r = readerOf(data);
    std::size_t at = (isPlaceableFile ? 22 : 0) + 18;
    Window window;
    bool originSeen = false;
    for (int i = 0; i < kRecordsLooked && !(originSeen && window.extent); ++i) {
        r.seek(at);
        const std::uint32_t words = r.u32le();
        const int function = r.u16le();
        if (!r.ok() || function == 0 || words < 3 || words > r.remaining() / 2 + 3)
            break;
        if (function == kSetWindowOrg || function == kSetWindowExt) {
            const int y = r.i16le(), x = r.i16le();
            if (!r.ok())
                break;
            if (function == kSetWindowOrg && !originSeen) {
                window.origin = {x, y};
                originSeen = true;
            } else if (function == kSetWindowExt && !window.extent && x != 0 && y != 0) {
                window.extent = QPoint(x, y);
            }
        }
        at += static_cast<std::size_t>(words) * 2;
    }
    return window;
}

} // namespace

std::optional<WmfLayout> wmfLayout(QByteArrayView data) {
    if (!isWmf(data))
        return std::nullopt;
    const auto header = placeable(data);
    const Window window = firstWindow(data, header.has_value());
    if (!header && !window.extent)
        return std::nullopt;
    const QRectF frame = header ? header->frame
                                : QRectF(window.origin, window.origin + *window.extent).normalized();
    const double unitsPerInch = header ? header->unitsPerInch : kDotsPerInch;
    // libwmf draws a placeable file in points and a plain one in its logical units, measured
    // from the window origin along the window's axes.
    const double scale = header ? 72.0 / header->unitsPerInch : 1.0;
    const QPointF turn(window.extent && window.extent->x() < 0 ? -scale : scale,
                       window.extent && window.extent->y() < 0 ? -scale : scale);
    const auto toDrawing = [&](QPointF p) {
        return QPointF((p.x() - window.origin.x()) * turn.x(), (p.y() - window.origin.y()) * turn.y());
    };
    return WmfLayout{QRectF(toDrawing(frame.topLeft()), toDrawing(frame.bottomRight())).normalized(),
                     frame.width() * kDotsPerInch / unitsPerInch,
                     frame.height() * kDotsPerInch / unitsPerInch};
}

std::optional<QSize> wmfSize(QByteArrayView data) {
    const auto layout = wmfLayout(data);
    return layout ? sizeOf(layout->width, layout->height) : std::nullopt;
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
    return sizeOf(static_cast<double>(std::llabs(right - left)) * kDotsPerInch / 2540.0,
                  static_cast<double>(std::llabs(bottom - top)) * kDotsPerInch / 2540.0);
}

} // namespace imaging
