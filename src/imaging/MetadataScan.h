#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace imaging {

// The tags by which a TIFF describes its own raster (and the orientation every TIFF writer
// sets): a file with these alone holds no metadata worth carrying.
inline constexpr std::uint16_t kTiffRasterTags[] = {254, 255, 256, 257, 258, 259, 262, 266, 273,
                                                    274, 277, 278, 279, 284, 292, 293, 317, 320,
                                                    322, 323, 324, 325, 330, 338, 339, 347, 530};

inline bool isTiffRasterTag(std::uint16_t tag) {
    return std::find(std::begin(kTiffRasterTags), std::end(kTiffRasterTags), tag) !=
           std::end(kTiffRasterTags);
}

// Where a source keeps its metadata, found from its headers alone (JPEG segments, PNG chunks,
// a TIFF's first directory) before any metadata library reads it.
struct MetadataScan {
    // EXIF, XMP, IPTC or an ICC profile may be there; false for a file that holds none, or
    // that is no JPEG, PNG or TIFF (the other formats hold none that is carried).
    bool holdsAny = false;
    // The bytes of the XMP packets as the reader would parse them (a compressed PNG packet
    // counts inflated, up to a little beyond kMaxXmpBytes).
    std::int64_t xmpBytes = 0;
    // How to make each XMP packet unseen in a copy of the file: bytes to put at an offset.
    struct Patch {
        qsizetype at;
        QByteArray bytes;
    };
    std::vector<Patch> hideXmp;
};

// XMP packets beyond this size are never parsed, whatever the target: the most a JPEG segment
// holds (65535 bytes less its length and the XMP namespace that opens it). Parsing grows with
// the square of the number of properties, and a packet of this size made of the smallest
// properties still parses in a fraction of a second, where 200 KB take several seconds;
// cameras and editors write a few kilobytes to a few tens.
inline constexpr std::int64_t kMaxXmpBytes = 65535 - 2 - 29;

MetadataScan scanMetadata(QByteArrayView file);

// `file` with its XMP packets hidden from a metadata reader, the rest as it was.
void hideXmp(QByteArray& file, const MetadataScan& scan);

} // namespace imaging
