#include "HeaderReader.h"
#include "codecs/GifCodec.h"

#include "ByteReader.h"
#include "FileBytes.h"
#include "Limits.h"
#include "Orientation.h"
#include "codecs/BmpCodec.h"
#include "codecs/IcoCodec.h"
#include "codecs/IconDirectory.h"
#include "codecs/MetafileSize.h"
#include "codecs/PcxHeader.h"
#include "codecs/PnmHeader.h"
#include "codecs/TgaHeader.h"

#include <algorithm>
#include <set>
#include <bit>
#include <cctype>
#include <cstring>
#include <optional>
#include <utility>

namespace imaging {
namespace {

ImageInfo make(FileType type, std::int64_t width, std::int64_t height, int bits, int samples) {
    if (!sizeAllowed(width, height) || bits <= 0 || samples <= 0)
        return {};
    return {type, static_cast<int>(width), static_cast<int>(height), bits, samples};
}

// A picture stored as the camera's sensor saw it: the size told is the upright one, which the
// loader returns once it has turned the raster.
ImageInfo makeTurned(FileType type, std::int64_t width, std::int64_t height, int bits, int samples,
                     int orientation) {
    if (orientationSwapsSides(orientation))
        std::swap(width, height);
    ImageInfo info = make(type, width, height, bits, samples);
    if (info.type != FileType::Unknown)
        info.orientation = orientation;
    return info;
}

// Start-of-frame markers: C0..CF except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageInfo gifInfo(ByteReader r) {
    r.seek(6);
    const int width = r.u16le();
    const int height = r.u16le();
    const std::uint8_t packed = r.u8();
    if (!r.ok())
        return {};
    int bits = 8;
    if (packed & 0x80) {
        bits = (packed & 0x07) + 1;
    } else {
        // No global colour table: the depth is that of the first image's own table, found by
        // stepping over the extensions before it. Anything else keeps 8.
        r.seek(13);
        while (r.ok() && r.at(r.pos()) == 0x21) {
            r.skip(2); // introducer and label
            for (int length = r.u8(); r.ok() && length > 0; length = r.u8())
                r.skip(static_cast<std::size_t>(length));
        }
        if (r.ok() && r.u8() == 0x2C) {
            r.skip(8);
            const std::uint8_t local = r.u8();
            if (r.ok() && (local & 0x80))
                bits = (local & 0x07) + 1;
        }
    }
    return make(FileType::Gif, width, height, bits, 1);
}

// The first value of a TIFF directory entry of type SHORT, LONG or LONG8, inline or at its
// offset. `big` is BigTIFF (8-byte counts and offsets).
struct TiffReader {
    ByteReader& r;
    bool bigEndian;
    bool big;

    std::uint64_t u16() { return bigEndian ? r.u16be() : r.u16le(); }
    std::uint64_t u32() { return bigEndian ? r.u32be() : r.u32le(); }
    std::uint64_t u64() {
        const std::uint64_t a = u32();
        const std::uint64_t b = u32();
        return bigEndian ? (a << 32 | b) : (b << 32 | a);
    }
    std::uint64_t offset() { return big ? u64() : u32(); }

    // The first value of an entry of any integer type libtiff converts (BYTE, SHORT, LONG,
    // LONG8 and their signed forms); nothing for other types and negative values.
    std::optional<std::uint64_t> firstValue(std::uint16_t type, std::uint64_t count) {
        std::size_t unit = 0;
        bool signe = false;
        switch (type) {
        case 1: unit = 1; break;
        case 3: unit = 2; break;
        case 4: unit = 4; break;
        case 16: unit = 8; break;
        case 6: unit = 1, signe = true; break;
        case 8: unit = 2, signe = true; break;
        case 9: unit = 4, signe = true; break;
        case 17: unit = 8, signe = true; break;
        default: return std::nullopt;
        }
        if (count == 0)
            return std::nullopt;
        const std::size_t inlineBytes = big ? 8 : 4;
        const std::size_t field = r.pos();
        if (count > inlineBytes / unit) {
            // A value outside the file is one libtiff cannot use: the entry is passed over,
            // and the rest of the directory is still read.
            const std::uint64_t at = offset();
            if (!r.ok() || at > r.size() || unit > r.size() - at) {
                r.seek(field + inlineBytes);
                return std::nullopt;
            }
            r.seek(static_cast<std::size_t>(at));
        }
        const std::uint64_t value = unit == 1 ? r.u8() : unit == 2 ? u16() : unit == 4 ? u32() : u64();
        r.seek(field + inlineBytes);
        if (!r.ok())
            return std::nullopt;
        const int bits = static_cast<int>(unit * 8);
        if (signe && bits < 64 && (value >> (bits - 1)) != 0)
            return std::nullopt; // negative
        if (signe && bits == 64 && static_cast<std::int64_t>(value) < 0)
            return std::nullopt;
        return value;
    }
};

// The values of a TIFF structure's first directory that the header reader tells.
struct TiffDirectory {
    std::uint64_t width = 0, height = 0, bits = 1, samples = 1, orientation = 1;
};

// Reads the first directory of the TIFF structure `r` holds (a TIFF file, or the EXIF block of
// a JPEG); nothing when it is not one.
std::optional<TiffDirectory> readTiffDirectory(ByteReader r) {
    const bool bigEndian = r.startsWith(0, "MM");
    if (!bigEndian && !r.startsWith(0, "II"))
        return std::nullopt;
    TiffReader t{r, bigEndian, false};
    r.seek(2);
    const std::uint64_t version = t.u16();
    if (version == 43) {
        t.big = true;
        if (t.u16() != 8 || t.u16() != 0)
            return std::nullopt;
    } else if (version != 42) {
        return std::nullopt;
    }
    r.seek(t.offset());
    const std::uint64_t entries = t.big ? t.u64() : t.u16();
    if (!r.ok() || entries == 0 || entries > 4096)
        return std::nullopt;
    TiffDirectory d;
    // As libtiff reads a directory: the first entry of a tag counts, even one of a type it
    // does not know, whose value it passes over; later entries of the tag are ignored.
    std::set<std::uint16_t> seen;
    for (std::uint64_t i = 0; i < entries && r.ok(); ++i) {
        const auto tag = static_cast<std::uint16_t>(t.u16());
        const auto type = static_cast<std::uint16_t>(t.u16());
        const std::uint64_t count = t.big ? t.u64() : t.u32();
        const std::size_t next = r.pos() + (t.big ? 8 : 4);
        const bool wanted = tag == 256 || tag == 257 || tag == 258 || tag == 277 || tag == 274;
        if (wanted && seen.insert(tag).second && (tag != 274 || count == 1)) {
            if (const auto value = t.firstValue(type, count)) {
                (tag == 256   ? d.width
                 : tag == 257 ? d.height
                 : tag == 258 ? d.bits
                 : tag == 277 ? d.samples
                              : d.orientation) = *value;
            }
        }
        r.seek(next);
    }
    if (!r.ok() || d.bits > 64 || d.samples > 64)
        return std::nullopt;
    if (d.orientation < 1 || d.orientation > 8)
        d.orientation = 1;
    return d;
}

ImageInfo tiffInfo(ByteReader r) {
    const std::optional<TiffDirectory> d = readTiffDirectory(r);
    if (!d)
        return {};
    std::uint64_t width = d->width, height = d->height;
    // The decoder turns a raster stored sideways: the size told is the one it returns.
    if (orientationSwapsSides(static_cast<int>(d->orientation)))
        std::swap(width, height);
    return make(FileType::Tiff, static_cast<std::int64_t>(std::min<std::uint64_t>(width, kMaxSide + 1)),
                static_cast<std::int64_t>(std::min<std::uint64_t>(height, kMaxSide + 1)),
                static_cast<int>(d->bits), static_cast<int>(d->samples));
}

// The orientation of a JPEG's EXIF block (an APP1 segment starting "Exif\0\0"): the camera
// stores the picture as the sensor saw it, and this tells how to turn it upright.
bool isExif(const std::uint8_t* segment, std::size_t length) {
    return length >= 6 && std::memcmp(segment, "Exif\0\0", 6) == 0;
}

int exifOrientation(const std::uint8_t* segment, std::size_t length) {
    const std::optional<TiffDirectory> d = readTiffDirectory(ByteReader(segment + 6, length - 6));
    return d ? static_cast<int>(d->orientation) : 1;
}

ImageInfo jpegInfo(ByteReader r) {
    r.seek(2);
    int orientation = 1;
    bool exifVu = false;
    while (r.ok()) {
        if (r.u8() != 0xFF)
            return {};
        std::uint8_t marker = r.u8();
        while (marker == 0xFF && r.ok())
            marker = r.u8();
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD9 || marker == 0xDA)
            return {}; // end of picture or scan data before any frame header
        const std::uint16_t length = r.u16be();
        if (length < 2)
            return {};
        if (isStartOfFrame(marker)) {
            const int precision = r.u8();
            const int height = r.u16be();
            const int width = r.u16be();
            const int components = r.u8();
            if (!r.ok())
                return {};
            return makeTurned(FileType::Jpeg, width, height, precision, components, orientation);
        }
        // The first EXIF block counts, as cameras write one.
        if (marker == 0xE1 && !exifVu && length - 2u <= r.remaining() && isExif(r.here(), length - 2u)) {
            exifVu = true;
            orientation = exifOrientation(r.here(), length - 2u);
        }
        r.skip(length - 2u);
    }
    return {};
}

ImageInfo pngInfo(ByteReader r) {
    r.seek(8);
    const std::uint32_t length = r.u32be();
    if (length != 13 || !r.startsWith(12, "IHDR"))
        return {};
    r.skip(4);
    const std::uint32_t width = r.u32be();
    const std::uint32_t height = r.u32be();
    const int depth = r.u8();
    const int colourType = r.u8();
    if (!r.ok())
        return {};
    int samples = 0;
    switch (colourType) {
    case 0: samples = 1; break;
    case 2: samples = 3; break;
    case 3: samples = 1; break;
    case 4: samples = 2; break;
    case 6: samples = 4; break;
    default: return {};
    }
    // An eXIf chunk before the picture data holds the orientation, in a TIFF structure.
    int orientation = 1;
    r.seek(8);
    while (r.ok()) {
        const std::uint32_t taille = r.u32be();
        if (!r.ok() || r.startsWith(r.pos(), "IDAT") || r.startsWith(r.pos(), "IEND"))
            break;
        if (r.startsWith(r.pos(), "eXIf") && r.remaining() >= 4 && taille <= r.remaining() - 4) {
            if (const std::optional<TiffDirectory> d = readTiffDirectory(ByteReader(r.here() + 4, taille)))
                orientation = static_cast<int>(d->orientation);
            break;
        }
        r.skip(std::size_t{taille} + 8);
    }
    return makeTurned(FileType::Png, width, height, depth, samples, orientation);
}

// `start` is where the info header begins: 14 after the file header, 0 in a bare bitmap.
ImageInfo bmpInfo(ByteReader r, std::size_t start) {
    r.seek(start);
    const std::uint32_t headerSize = r.u32le();
    std::int64_t width = 0, height = 0;
    int bitCount = 0;
    if (headerSize == 12) {
        width = r.u16le();
        height = r.u16le();
        r.skip(2);
        bitCount = r.u16le();
    } else if (headerSize >= 40 && headerSize <= 124) {
        width = r.i32le();
        height = r.i32le();
        r.skip(2);
        bitCount = r.u16le();
    } else {
        return {};
    }
    if (!r.ok())
        return {};
    height = height < 0 ? -height : height;
    switch (bitCount) {
    case 1:
    case 4:
    case 8: return make(FileType::Bmp, width, height, bitCount, 1);
    case 16: return make(FileType::Bmp, width, height, 5, 3);
    case 24: return make(FileType::Bmp, width, height, 8, 3);
    case 32: return make(FileType::Bmp, width, height, 8, 4);
    default: return {};
    }
}

// PCX and TGA share their header parsers with their decoders, so both always agree.
template <typename Header>
ImageInfo infoFromHeader(QByteArrayView data, FileType type) {
    const auto header = Header::parse(data);
    if (!header)
        return {};
    return make(type, header->width, header->height, header->bitsPerSample(),
                header->samplesPerPixel());
}

// The size comes from the largest entry's own header, as the decoder reads it: the directory's
// width and height may be wrong, and cursors keep no depth there.
ImageInfo iconInfo(QByteArrayView data, FileType type) {
    const auto entry = largestIcon(data);
    if (!entry)
        return {};
    const QByteArrayView bytes = iconEntryBytes(data, *entry);
    if (isPngEntry(bytes)) {
        ImageInfo png = pngInfo(ByteReader(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           static_cast<std::size_t>(bytes.size())));
        if (png.type == FileType::Png)
            png.type = type;
        return png;
    }
    const auto bitmap = iconBitmap(bytes);
    if (!bitmap)
        return {};
    const BmpHeader& h = bitmap->header;
    switch (h.bitCount) {
    case 16: return make(type, h.width, h.height, 5, 3);
    case 24:
    case 32: return make(type, h.width, h.height, 8, h.bitCount / 8);
    default: return make(type, h.width, h.height, h.bitCount, 1);
    }
}

// A plain WMF states no size: its type is known, its size is not.
ImageInfo metafileInfo(QByteArrayView data, FileType type) {
    const auto size = type == FileType::Wmf ? wmfSize(data) : emfSize(data);
    if (!size)
        return type == FileType::Wmf ? ImageInfo{type, 0, 0, 0, 0} : ImageInfo{};
    return make(type, size->width(), size->height(), 8, 4);
}


} // namespace

ImageInfo readInfo(QByteArrayView data) noexcept {
    const ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                       static_cast<std::size_t>(data.size()));
    if (r.startsWith(0, "\xFF\xD8\xFF"))
        return jpegInfo(r);
    if (r.startsWith(0, "\x89PNG\r\n\x1A\n"))
        return pngInfo(r);
    if (isGif(data))
        return gifInfo(r);
    if (r.startsWith(0, "II") || r.startsWith(0, "MM"))
        return tiffInfo(r);
    if (r.startsWith(0, "BM"))
        return bmpInfo(r, 14);
    if (r.size() >= 2 && r.at(0) == 'P' && r.at(1) >= '1' && r.at(1) <= '6')
        return infoFromHeader<PnmHeader>(data, FileType::Pnm);
    if (r.at(0) == 0x0A)
        return infoFromHeader<PcxHeader>(data, FileType::Pcx);
    // An icon directory starts as a TGA header may: only a valid directory decides.
    if (r.startsWith(0, std::string_view("\0\0\1\0", 4)))
        if (const ImageInfo icon = iconInfo(data, FileType::Ico); icon.type != FileType::Unknown)
            return icon;
    if (r.startsWith(0, std::string_view("\0\0\2\0", 4)))
        if (const ImageInfo cursor = iconInfo(data, FileType::Cur); cursor.type != FileType::Unknown)
            return cursor;
    if (isWmf(data))
        return metafileInfo(data, FileType::Wmf);
    if (isEmf(data))
        return metafileInfo(data, FileType::Emf);
    // A bare bitmap (the clipboard's layout) has no magic: only a consistent info header decides.
    if (isBareDib(data))
        return bmpInfo(r, 0);
    return infoFromHeader<TgaHeader>(data, FileType::Tga);
}

ImageInfo readFileInfo(const QString& path) noexcept {
    try {
        const FileBytes bytes(path);
        return bytes.ok() ? readInfo(bytes.view()) : ImageInfo{};
    } catch (...) {
        return {};
    }
}

QSize readFileSize(const QString& path) noexcept {
    const ImageInfo info = readFileInfo(path);
    return {info.width, info.height};
}

} // namespace imaging
