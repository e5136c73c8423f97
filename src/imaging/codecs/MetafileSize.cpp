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

std::optional<QRect> wmfFrame(QByteArrayView data) {
    ByteReader r = readerOf(data);
    if (!isPlaceable(r))
        return std::nullopt;
    r.seek(6);
    const int left = r.i16le(), top = r.i16le(), right = r.i16le(), bottom = r.i16le();
    if (!r.ok() || right == left || bottom == top)
        return std::nullopt;
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

std::optional<QSize> wmfSize(QByteArrayView data) {
    const auto frame = wmfFrame(data);
    ByteReader r = readerOf(data);
    r.seek(14);
    const int inch = r.u16le();
    if (!frame || !r.ok() || inch == 0)
        return std::nullopt;
    return sizeOf(frame->width() * kDotsPerInch / inch, frame->height() * kDotsPerInch / inch);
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
