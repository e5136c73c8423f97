#include "IcoCodec.h"

#include "../ByteReader.h"
#include "IconDirectory.h"
#include "PngCodec.h"

#include <utility>

namespace imaging {
namespace {

// Compression values of the info header that matter here.
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Bytes of one stored row of `width` pixels of `bits` bits, padded to 4 bytes.
std::int64_t rowStride(std::int64_t width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// Pixels whose mask bit is 1 become fully transparent. A mask that the entry holds only in
// part, or not at all, leaves the picture opaque, as other viewers show such files. False
// when the 32-bit picture the mask needs cannot be allocated.
bool applyMask(QImage& image, QByteArrayView entry, std::size_t offset, bool topDown) {
    const int width = image.width();
    const int height = image.height();
    const auto stride = static_cast<std::size_t>(rowStride(width, 1));
    const std::size_t needed =
        stride * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width + 7) / 8;
    const auto size = static_cast<std::size_t>(entry.size());
    if (offset > size || size - offset < needed)
        return true;
    const auto* mask = reinterpret_cast<const std::uint8_t*>(entry.data()) + offset;
    auto transparent = [&](int x, int y) {
        const std::uint8_t* row =
            mask + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        return (row[x / 8] >> (7 - x % 8) & 1) != 0;
    };
    bool any = false;
    for (int y = 0; y < height && !any; ++y)
        for (int x = 0; x < width && !any; ++x)
            any = transparent(x, y);
    if (!any)
        return true; // an empty mask keeps the picture in its own, smaller layout
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (transparent(x, y))
                row[x] = 0;
    }
    return true;
}

} // namespace

bool isPngEntry(QByteArrayView entry) {
    return entry.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8));
}

std::optional<IconBitmap> iconBitmap(QByteArrayView entry) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(entry.data()),
                 static_cast<std::size_t>(entry.size()));
    const std::uint32_t headerSize = r.u32le();
    // Icons never use the 12-byte OS/2 header; checking the size first also keeps a "BM" at
    // the start from being taken for a file header.
    if (!r.ok() || headerSize < 40)
        return std::nullopt;
    const auto parsed = BmpHeader::parse(entry);
    if (!parsed || parsed->height < 2)
        return std::nullopt;
    IconBitmap icon{*parsed, std::nullopt};
    BmpHeader& h = icon.header;
    h.height /= 2;
    // Unlike BMP files, icons keep alpha in the fourth byte of plain 32-bit pixels.
    if (h.bitCount == 32 && h.compression == kPlain) {
        h.masks[3] = 0xFF000000u;
        h.alphaAssumed = true;
    }
    // A version 5 header may point at a colour profile, which is not applied. Placed right
    // after the header it pushes the palette and pixels further; placed right after the
    // pixels it pushes the mask.
    std::uint32_t profileAt = 0, profileSize = 0;
    if (h.headerSize >= 124) {
        r.seek(112);
        profileAt = r.u32le();
        profileSize = r.u32le();
        if (!r.ok())
            profileSize = 0;
    }
    if (profileSize > 0 && profileAt == h.paletteOffset) {
        h.paletteOffset += profileSize;
        h.pixelOffset += profileSize;
    }
    if (h.compression != kRle8 && h.compression != kRle4 && sizeAllowed(h.width, h.height)) {
        std::size_t mask =
            h.pixelOffset + static_cast<std::size_t>(rowStride(h.width, h.bitCount) * h.height);
        if (profileSize > 0 && profileAt == mask)
            mask += profileSize;
        icon.maskOffset = mask;
    }
    return icon;
}

Decoded decodeIcon(QByteArrayView data, const DecodeOptions& options) {
    const auto entry = largestIcon(data);
    if (!entry)
        return Decoded::failure(QStringLiteral("not an icon or cursor directory"));
    const QByteArrayView bytes = iconEntryBytes(data, *entry);
    if (isPngEntry(bytes))
        return decodePng(bytes, options);
    const auto bitmap = iconBitmap(bytes);
    if (!bitmap)
        return Decoded::failure(
            QStringLiteral("picture %1 of the directory is neither a PNG nor a supported bitmap")
                .arg(entry->index + 1));
    const BmpHeader& h = bitmap->header;
    // The mask turns a palette picture into a 32-bit one while the palette one still exists.
    const std::int64_t palettePicture =
        h.bitCount <= 8 ? pictureBytes(h.width, h.height, h.bitCount == 1 ? 1 : 8) : 0;
    if (auto refused =
            sizeRefusal(h.width, h.height, QImage::Format_ARGB32, options, palettePicture))
        return *refused;
    Decoded decoded = decodeBmp(bytes, h, options);
    // A picture whose alpha is used (32 bits) keeps it: its mask only repeats it for old systems.
    if (decoded.ok() && !decoded.image.hasAlphaChannel() && bitmap->maskOffset &&
        !applyMask(decoded.image, bytes, *bitmap->maskOffset, h.topDown))
        return Decoded::failure(
            QStringLiteral("cannot allocate a %1 x %2 picture").arg(h.width).arg(h.height));
    return decoded;
}

} // namespace imaging
