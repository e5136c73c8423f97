/*
 * Tells from headers alone whether a JPEG, PNG or TIFF may hold carried metadata. It adds up the
 * bytes of its XMP packets and records, for each packet, a same-length patch that hides it.
 * scanMetadata picks one scanner by signature, and that scanner fills the shared MetadataScan.
 * hideXmp then applies the patches to a copy of that same file, since every offset is counted from
 * its start.
 */
#include "MetadataScan.h"

#include "codecs/ContainerParts.h"

#include <QtEndian>

#include <zlib.h>

namespace imaging {
namespace {

constexpr QByteArrayView kXmpNamespace("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr QByteArrayView kTiffLittle("II*\0", 4);

// Valid only when `part` views bytes inside `file`.
qsizetype offsetIn(QByteArrayView file, QByteArrayView part) {
    return part.data() - file.data();
}

void scanJpeg(QByteArrayView file, MetadataScan& scan) {
    forEachJpegSegment(file, 2, [&](const JpegSegment& s) {
        const bool xmp = s.marker == 0xE1 && s.payload.startsWith(kXmpNamespace);
        if (xmp) {
            // The packet is what follows the 29-byte namespace.
            scan.xmpBytes += s.payload.size() - kXmpNamespace.size();
            // As an APP15 segment, which no metadata reader looks into.
            scan.hideXmp.push_back({offsetIn(file, s.whole) + 1, QByteArray("\xEF")});
        }
        // APP1 EXIF, APP2 ICC and APP13 Photoshop resources count. Once true, holdsAny stays true.
        scan.holdsAny =
            scan.holdsAny || xmp ||
            (s.marker == 0xE1 && s.payload.startsWith(QByteArrayView("Exif\0\0", 6))) ||
            (s.marker == 0xE2 && s.payload.startsWith(QByteArrayView("ICC_PROFILE\0", 12))) ||
            (s.marker == 0xED && s.payload.startsWith(QByteArrayView("Photoshop 3.0\0", 14)));
        return true;
    });
}

// The size of zlib data once inflated, counted up to a little beyond `limit`.
std::int64_t inflatedSize(QByteArrayView data, std::int64_t limit) {
    // If zlib cannot start, the size counts as 0.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return 0;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    // avail_in is a uInt, so at most 1 GiB is offered.
    z.avail_in = uInt(std::min<qsizetype>(data.size(), 1 << 30));
    std::int64_t total = 0;
    Bytef scratch[16384];
    int status = Z_OK;
    // Counting stops once the limit is passed, so the result exceeds it by at most one 16384-byte
    // buffer. With kMaxXmpBytes = 65504, the result is at most 81888. A stream end or a zlib error
    // also ends the loop, keeping what was counted.
    while (status == Z_OK && total <= limit) {
        z.next_out = scratch;
        z.avail_out = sizeof scratch;
        status = inflate(&z, Z_NO_FLUSH);
        total += std::int64_t(sizeof scratch - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_out != 0)
            break; // the data ends early: what came out is all there is
    }
    inflateEnd(&z);
    return total;
}

// The XMP text of a PNG text chunk whose keyword names XMP, in bytes as parsed.
std::int64_t pngXmpBytes(const PngChunk& c, qsizetype afterKeyword) {
    const QByteArrayView rest = c.data.sliced(afterKeyword);
    if (c.type == "tEXt")
        return rest.size();
    if (c.type == "zTXt")
        return rest.isEmpty() ? 0 : inflatedSize(rest.sliced(1), kMaxXmpBytes);
    // iTXt: compressed or not, a method, a language and a translated keyword, then the text.
    if (rest.size() < 2)
        return 0;
    // Bytes 0 and 1 are the flag and the method. For rest = "\0\0en\0\0<x…", the loop finds the
    // language ending at 4 (text 5), then the empty translated keyword at 5 (text 6). A missing
    // terminator yields -1.
    qsizetype text = 2;
    for (int field = 0; field < 2 && text >= 0; ++field) {
        const qsizetype end = rest.indexOf('\0', text);
        text = end < 0 ? -1 : end + 1;
    }
    if (text < 0)
        return 0;
    return rest.at(0) != 0 ? inflatedSize(rest.sliced(text), kMaxXmpBytes) : rest.size() - text;
}

void scanPng(QByteArrayView file, MetadataScan& scan) {
    forEachPngChunk(file, 8, [&](const PngChunk& c) {
        if (c.type == "iCCP" || c.type == "eXIf") {
            scan.holdsAny = true;
        } else if (c.type == "tEXt" || c.type == "zTXt" || c.type == "iTXt") {
            const qsizetype end = c.data.indexOf('\0');
            // With no terminator the keyword is empty, so the chunk is neither XMP nor a profile.
            const QByteArrayView keyword = end < 0 ? QByteArrayView() : c.data.first(end);
            const bool xmp = keyword == "XML:com.adobe.xmp" || keyword == "Raw profile type xmp";
            // Other raw profile text chunks count as metadata but not as XMP.
            scan.holdsAny = scan.holdsAny || xmp || keyword.startsWith("Raw profile type");
            if (xmp) {
                // Reached only for XMP, so `end` is not negative here.
                scan.xmpBytes += pngXmpBytes(c, end + 1);
                // As a chunk of a type no reader knows, which they pass over.
                scan.hideXmp.push_back({offsetIn(file, c.type), QByteArray("lmXp")});
            }
        }
        return true;
    });
}

void scanTiff(QByteArrayView file, MetadataScan& scan) {
    // scanMetadata only calls this for "II*\0" or "MM\0*" files, so anything else is big-endian.
    const bool little = file.startsWith(kTiffLittle);
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(file.data() + at)
                      : qFromBigEndian<quint16>(file.data() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(file.data() + at)
                      : qFromBigEndian<quint32>(file.data() + at);
    };
    // scanMetadata checked for 8 bytes, so this read stays inside. The directory must leave room
    // for its 2-byte count.
    const qint64 directory = u32(4);
    if (directory < 8 || directory > file.size() - 2)
        return;
    const qint64 count = u16(directory);
    // Each entry is 12 bytes after the count, and a truncated directory is read only up to its
    // last whole entry.
    for (qint64 k = 0; k < count && directory + 2 + 12 * (k + 1) <= file.size(); ++k) {
        const qsizetype entry = directory + 2 + 12 * k;
        const quint16 tag = u16(entry);
        if (tag == 700) { // XMLPacket, counted in bytes
            // The count field sits at entry+4, after tag and type.
            scan.xmpBytes += u32(entry + 4);
            // A count of nothing: the reader finds an empty packet.
            scan.hideXmp.push_back({entry + 4, QByteArray(4, '\0')});
        }
        // Orientation (274) is in the raster list, so it alone does not count.
        if (!isTiffRasterTag(tag))
            scan.holdsAny = true;
    }
}

} // namespace

MetadataScan scanMetadata(QByteArrayView file) {
    MetadataScan scan;
    if (file.startsWith("\xFF\xD8"))
        scanJpeg(file, scan);
    else if (file.startsWith("\x89PNG\r\n\x1A\n"))
        scanPng(file, scan);
    else if (file.size() >= 8 &&
             (file.startsWith(kTiffLittle) || file.startsWith(QByteArrayView("MM\0*", 4))))
        scanTiff(file, scan);
    return scan;
}

void hideXmp(QByteArray& file, const MetadataScan& scan) {
    // Every patch keeps the length it replaces, so the file's size and the other patches' offsets
    // are unchanged.
    for (const MetadataScan::Patch& p : scan.hideXmp)
        file.replace(p.at, p.bytes.size(), p.bytes);
}

} // namespace imaging
