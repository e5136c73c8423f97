/*
 * Reads Windows and OS/2 bitmaps, from a whole file or from a bare info header, into a QImage.
 * BmpHeader::parse turns the header into sizes, channel masks, the palette's place and size, and
 * the pixel offset. decodeBmp picks the image format from the bit count and alpha mask, checks the
 * size and memory budget before allocating, and loads the palette for depths of 8 bits and less.
 * It then hands the pixels to decodeRle for run-length data or to decodeRows for plain rows. Both
 * write into the image decodeBmp allocated and report progress per row, returning a cancel when
 * the callback asks to stop.
 */
#include "BmpCodec.h"

#include "../ByteReader.h"
#include "UnusedAlpha.h"

#include <QList>

#include <bit>
#include <cstring>

namespace imaging {
namespace {

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

bool supportedBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Pairs each compression with the depths it applies to: plain RGB with any supported depth, RLE8
// with 8 bits only, RLE4 with 4 only, bit fields with 16 or 32; any other value is refused.
bool compressionFits(std::uint32_t compression, int bits) {
    switch (compression) {
    case kRgb:
        return true;
    case kRle8:
        return bits == 8;
    case kRle4:
        return bits == 4;
    case kBitFields:
    case kAlphaBitFields:
        return bits == 16 || bits == 32;
    default:
        return false; // embedded JPEG or PNG, Huffman: not read here
    }
}

// One channel of a 16- or 32-bit pixel: where its mask lies and how to spread its values over
// 0..255, so that a 5-bit 31 or a 4-bit 15 reads as 255.
class Channel {
public:
    // shift_ is the mask's lowest set bit and largest_ the mask moved down to bit 0, which is the
    // channel's top value: mask 0x7C00 gives shift 10 and largest 31. A zero mask leaves largest_
    // at 0, so the channel always reads as `absent`.
    Channel(std::uint32_t mask, std::uint8_t absent)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0),
          largest_(mask ? std::uint64_t{mask} >> shift_ : 0), absent_(absent) {}

    std::uint8_t operator()(std::uint32_t pixel) const {
        if (largest_ == 0)
            return absent_;
        // Kept in 64 bits so that value * 255 cannot overflow when a mask spans most of the 32
        // bits.
        const std::uint64_t value = (pixel & mask_) >> shift_;
        // An 8-bit channel already spans 0..255, so it is returned without scaling.
        if (largest_ == 255)
            return static_cast<std::uint8_t>(value);
        // Rounds to the nearest step: a 5-bit 31 gives (7905 + 15) / 31 = 255, and 16 gives (4080
        // + 15) / 31 = 132.
        return static_cast<std::uint8_t>((value * 255 + largest_ / 2) / largest_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t largest_;
    std::uint8_t absent_;
};

Decoded beyondPicture(const BmpHeader& h) {
    return Decoded::failure(QStringLiteral("run-length data goes beyond the %1 x %2 picture")
                                .arg(h.width)
                                .arg(h.height));
}

// Run-length data (8 or 4 bits per index) into an 8-bit indexed picture whose pixels not
// reached stay at index 0. Some writers encode whole stored rows, so a run or a literal may
// cover the row's padding to 4 bytes (those pixels are dropped); one that goes further, or a
// move that leaves the picture, refuses the file: its data does not fit the size it declares.
Decoded decodeRle(const BmpHeader& h, QByteArrayView data, QImage& image,
                  const DecodeOptions& options) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    r.seek(h.pixelOffset);
    if (!r.ok())
        return Decoded::failure(QStringLiteral("truncated: no pixel data"));
    const bool four = h.compression == kRle4;
    // A stored row's width in pixels, rounded up to whole 4-byte units: width 5 gives 8 at either
    // depth. Runs may reach this far but no further.
    const std::int64_t padded = four ? (h.width * 4 + 31) / 32 * 8 : (h.width + 3) / 4 * 4;
    ProgressSteps steps(options.progress);
    // Pixels that moves or early ends of line skip keep index 0.
    image.fill(0);
    std::int64_t x = 0, row = 0; // row counts from the first row stored
    // Bottom-up files store the picture's last row first, so the stored row count is flipped
    // unless the header says top-down.
    auto line = [&] {
        return image.scanLine(static_cast<int>(h.topDown ? row : h.height - 1 - row));
    };
    // Data that stops without an end-of-picture code still returns what was drawn so far.
    while (r.remaining() >= 2) {
        const int count = r.u8();
        const int value = r.u8();
        if (count > 0) {
            // A run of `count` pixels of one index; at 4 bits it alternates high and low nibble,
            // so count 5 with value 0x12 gives 1, 2, 1, 2, 1. Pixels past the width but within the
            // padding are dropped.
            if (row >= h.height || x + count > padded)
                return beyondPicture(h);
            uchar* out = line();
            for (int i = 0; i < count; ++i, ++x)
                if (x < h.width)
                    out[x] = static_cast<uchar>(four ? (i % 2 ? value & 15 : value >> 4) : value);
            continue;
        }
        // A zero count starts an escape whose meaning is in `value`.
        if (value == 0) { // end of line
            ++row;
            x = 0;
            if (!steps.report(row, h.height))
                return Decoded::cancel();
        } else if (value == 1) { // end of picture
            break;
        } else if (value == 2) { // move right and up
            // The offsets are unsigned bytes, and x is not reset by a move. The only position
            // allowed on the row just past the picture is x = 0, which later codes cannot draw
            // from.
            x += r.u8();
            row += r.u8();
            if (!r.ok())
                return Decoded::failure(QStringLiteral("truncated run-length data"));
            if (x > padded || row > h.height || (row == h.height && x > 0))
                return beyondPicture(h);
        } else { // `value` indexes stored as they are, padded to an even number of bytes
            // Absolute mode: `value` indexes (3 or more here) follow as they are.
            if (row >= h.height || x + value > padded)
                return beyondPicture(h);
            // At 4 bits two indexes share a byte: 5 indexes take 3 bytes, then one pad byte to
            // reach an even count.
            const int bytes = four ? (value + 1) / 2 : value;
            if (r.remaining() < static_cast<std::size_t>(bytes))
                return Decoded::failure(QStringLiteral("truncated run-length data"));
            uchar* out = line();
            const std::uint8_t* in = r.here();
            for (int i = 0; i < value; ++i, ++x)
                if (x < h.width)
                    out[x] = four ? (i % 2 ? in[i / 2] & 15 : in[i / 2] >> 4) : in[i];
            // Clamped so that a pad byte missing at the very end of the file does not fail the
            // decode.
            r.skip(
                std::min<std::size_t>(static_cast<std::size_t>(bytes + bytes % 2), r.remaining()));
        }
    }
    return {image, {}, false};
}

// Uncompressed rows, each padded to 4 bytes. The last row may lack its padding.
Decoded decodeRows(const BmpHeader& h, QByteArrayView data, QImage& image,
                   const DecodeOptions& options) {
    const std::int64_t rowBits = h.width * h.bitCount;
    // Rows are padded to 32 bits: width 3 at 24 bits gives rowBits 72, rowBytes 9 and stride 12.
    const std::int64_t stride = (rowBits + 31) / 32 * 4;
    const std::int64_t rowBytes = (rowBits + 7) / 8;
    // Only the last row may lack its padding, so the check needs full strides for the rows before
    // it and rowBytes for the last.
    const std::int64_t needed = stride * (h.height - 1) + rowBytes;
    // May be negative when the pixel offset lies past the file's end; the message then shows 0.
    const std::int64_t held =
        static_cast<std::int64_t>(data.size()) - static_cast<std::int64_t>(h.pixelOffset);
    if (held < needed)
        return Decoded::failure(
            QStringLiteral("truncated: the pixels need %1 bytes, the file holds %2")
                .arg(needed)
                .arg(std::max<std::int64_t>(held, 0)));
    const Channel red(h.masks[0], 0), green(h.masks[1], 0), blue(h.masks[2], 0);
    // Alpha is read only into an ARGB32 image; a zero mask makes every pixel read 255.
    const Channel alpha(image.format() == QImage::Format_ARGB32 ? h.masks[3] : 0, 255);
    const auto* base = reinterpret_cast<const std::uint8_t*>(data.data()) + h.pixelOffset;
    const int width = static_cast<int>(h.width);
    ProgressSteps steps(options.progress);
    for (std::int64_t i = 0; i < h.height; ++i) {
        const std::uint8_t* in = base + i * stride;
        uchar* out = image.scanLine(static_cast<int>(h.topDown ? i : h.height - 1 - i));
        auto* rgb = reinterpret_cast<QRgb*>(out);
        switch (h.bitCount) {
        case 1:
        case 8:
            // Format_Mono and Indexed8 hold one bit or one byte per pixel in the same order BMP
            // stores them, so only the row's bytes, not its padding, are copied.
            std::memcpy(out, in, static_cast<std::size_t>(rowBytes));
            break;
        case 4:
            for (int x = 0; x < width; ++x)
                out[x] = x % 2 ? in[x / 2] & 15 : in[x / 2] >> 4;
            break;
        case 24:
            for (int x = 0; x < width; ++x, in += 3)
                rgb[x] = qRgb(in[2], in[1], in[0]);
            break;
        case 16:
            for (int x = 0; x < width; ++x, in += 2) {
                // Pixels are little-endian.
                const std::uint32_t p = in[0] | in[1] << 8;
                rgb[x] = qRgba(red(p), green(p), blue(p), alpha(p));
            }
            break;
        default: // 32
            for (int x = 0; x < width; ++x, in += 4) {
                const std::uint32_t p =
                    in[0] | in[1] << 8 | in[2] << 16 | std::uint32_t{in[3]} << 24;
                rgb[x] = qRgba(red(p), green(p), blue(p), alpha(p));
            }
            break;
        }
        if (!steps.report(i + 1, h.height))
            return Decoded::cancel();
    }
    return {image, {}, false};
}

} // namespace

// A file starting with "BM" has a 14-byte file header before the info header; anything else is
// read as an info header at offset 0. Reads go on unchecked and r.ok() is tested once afterwards.
std::optional<BmpHeader> BmpHeader::parse(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    const bool fileHeader = r.startsWith(0, "BM");
    const std::size_t start = fileHeader ? 14 : 0;
    std::uint32_t declaredOffset = 0;
    if (fileHeader) {
        // The file header's pixel offset sits at byte 10.
        r.seek(10);
        declaredOffset = r.u32le();
    }
    r.seek(start);
    BmpHeader h;
    h.headerSize = r.u32le();
    std::uint32_t colours = 0;
    // The core header's sizes are unsigned 16-bit, so such a picture is never top-down.
    if (h.headerSize == 12) { // OS/2 core: 16-bit sizes, 3-byte palette entries
        h.width = r.u16le();
        h.height = r.u16le();
        r.skip(2);
        h.bitCount = r.u16le();
        h.paletteEntrySize = 3;
    } else if (h.headerSize >= 40 && h.headerSize <= 124) {
        h.width = r.i32le();
        const std::int32_t height = r.i32le();
        r.skip(2);
        h.bitCount = r.u16le();
        h.compression = r.u32le();
        r.skip(12);
        colours = r.u32le();
        r.skip(4);
        h.topDown = height < 0;
        // Negating through 64 bits keeps the smallest int32 height from overflowing.
        h.height = h.topDown ? -static_cast<std::int64_t>(height) : height;
        // Masks inside the header (52 bytes and more: red, green, blue; 56 and more: alpha too)
        // or, after a 40-byte header, following it.
        const int inside = h.headerSize >= 56 ? 4 : h.headerSize >= 52 ? 3 : 0;
        // Masks that follow a 40-byte header push the palette further: with bit fields it starts
        // at start + 52.
        const int after = h.headerSize != 40                 ? 0
                          : h.compression == kBitFields      ? 3
                          : h.compression == kAlphaBitFields ? 4
                                                             : 0;
        r.seek(start + 40);
        // Both kinds of mask start at start + 40, so reading the larger count covers either.
        for (int i = 0; i < std::max(inside, after); ++i)
            h.masks[i] = r.u32le();
        h.paletteOffset = start + h.headerSize + static_cast<std::size_t>(after) * 4;
    } else {
        return std::nullopt;
    }
    if (!r.ok() || h.width < 0 || !supportedBitCount(h.bitCount) ||
        !compressionFits(h.compression, h.bitCount))
        return std::nullopt;
    if (h.headerSize == 12)
        h.paletteOffset = start + 12;
    // Without bit fields any masks the header held are replaced: 5-5-5 for 16 bits, 8-8-8
    // otherwise, and no alpha.
    if (h.compression != kBitFields && h.compression != kAlphaBitFields) {
        // 5-5-5 and 8-8-8 without alpha: the fourth byte of a 32-bit pixel is not alpha here.
        const bool sixteen = h.bitCount == 16;
        h.masks[0] = sixteen ? 0x7C00 : 0xFF0000;
        h.masks[1] = sixteen ? 0x03E0 : 0x00FF00;
        h.masks[2] = sixteen ? 0x001F : 0x0000FF;
        h.masks[3] = 0;
    }
    // The palette: as many entries as declared (all the depth allows when 0, more is not a
    // BMP); pictures of more than 8 bits may carry one they do not use.
    const std::int64_t most = h.bitCount <= 8 ? std::int64_t{1} << h.bitCount : 0;
    if (h.bitCount <= 8 && colours > most)
        return std::nullopt;
    // The entries the file occupies: at 8 bits a count of 0 means 256, while a deeper picture's
    // declared count only shifts the computed pixel offset.
    const std::int64_t table = h.bitCount <= 8 ? (colours == 0 ? most : colours) : colours;
    h.paletteEntries = static_cast<int>(std::min(table, most));
    const std::size_t computed = h.paletteOffset + static_cast<std::size_t>(table) *
                                                       static_cast<std::size_t>(h.paletteEntrySize);
    // The file's own offset wins when it lies between the palette's start and the data's end;
    // otherwise pixels are taken to follow the palette.
    if (fileHeader && declaredOffset >= h.paletteOffset &&
        declaredOffset < static_cast<std::size_t>(data.size())) {
        h.pixelOffset = declaredOffset;
        // A palette shorter than declared ends where the pixels start.
        const auto room = static_cast<std::int64_t>((declaredOffset - h.paletteOffset) /
                                                    static_cast<std::size_t>(h.paletteEntrySize));
        // An 8-bit picture declaring 256 entries whose pixels start 64 bytes after a 4-byte-entry
        // palette keeps 16 entries.
        h.paletteEntries = static_cast<int>(std::min<std::int64_t>(h.paletteEntries, room));
    } else {
        h.pixelOffset = computed;
    }
    return h;
}

// Stricter than parse, since no signature is present: four header sizes, one plane, palette counts
// within 256 and the depth, a size within limits, top-down only without run-length data, and bytes
// beyond the header.
bool isBareDib(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    const std::uint32_t size = r.u32le();
    if (size != 40 && size != 56 && size != 108 && size != 124)
        return false;
    const std::int32_t width = r.i32le();
    const std::int32_t height = r.i32le();
    const int planes = r.u16le();
    const int bits = r.u16le();
    const std::uint32_t compression = r.u32le();
    r.skip(12);
    const std::uint32_t colours = r.u32le();
    const std::uint32_t important = r.u32le();
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    return r.ok() && planes == 1 && supportedBitCount(bits) && compressionFits(compression, bits) &&
           sizeAllowed(width, rows) && colours <= 256 && important <= 256 &&
           (bits > 8 || colours <= (1u << bits)) &&
           (height > 0 || compression == kRgb || compression == kBitFields ||
            compression == kAlphaBitFields) &&
           data.size() > static_cast<qsizetype>(size);
}

Decoded decodeBmp(QByteArrayView data, const DecodeOptions& options) {
    const auto header = BmpHeader::parse(data);
    if (!header)
        return Decoded::failure(QStringLiteral("not a BMP picture of a supported layout"));
    return decodeBmp(data, *header, options);
}

Decoded decodeBmp(QByteArrayView data, const BmpHeader& h, const DecodeOptions& options) {
    // Formats: 1 bit to Mono, 4 and 8 bits to Indexed8, and every deeper picture to 32-bit pixels,
    // with alpha only when a mask for it is set.
    const bool alpha = h.masks[3] != 0;
    const QImage::Format format = h.bitCount == 1   ? QImage::Format_Mono
                                  : h.bitCount <= 8 ? QImage::Format_Indexed8
                                  : alpha           ? QImage::Format_ARGB32
                                                    : QImage::Format_RGB32;
    if (auto refused = sizeRefusal(h.width, h.height, format, options))
        return *refused;
    QImage image(static_cast<int>(h.width), static_cast<int>(h.height), format);
    if (image.isNull())
        return Decoded::failure(
            QStringLiteral("cannot allocate a %1 x %2 picture").arg(h.width).arg(h.height));
    if (h.bitCount <= 8) {
        // Indexes beyond a short palette read as black rather than as undefined colours.
        QList<QRgb> palette(qsizetype{1} << h.bitCount, qRgb(0, 0, 0));
        ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                     static_cast<std::size_t>(data.size()));
        r.seek(h.paletteOffset);
        for (int i = 0; i < h.paletteEntries; ++i) {
            // Entries are stored blue, green, red; a 4-byte entry's last byte is skipped.
            const int blue = r.u8(), green = r.u8(), red = r.u8();
            r.skip(static_cast<std::size_t>(h.paletteEntrySize - 3));
            palette[i] = qRgb(red, green, blue);
        }
        if (!r.ok())
            return Decoded::failure(QStringLiteral("truncated: the palette ends past the file"));
        image.setColorTable(palette);
    }
    // An initial 0% report lets the caller stop before any pixel is decoded.
    if (options.progress && !options.progress(0))
        return Decoded::cancel();
    Decoded decoded = h.compression == kRle8 || h.compression == kRle4
                          ? decodeRle(h, data, image, options)
                          : decodeRows(h, data, image, options);
    // Only for masks the caller assumed: when the decoded alpha is never used, the picture becomes
    // opaque.
    if (decoded.ok() && alpha && h.alphaAssumed)
        opaqueWhenAlphaIsUnused(decoded.image);
    return decoded;
}

} // namespace imaging
