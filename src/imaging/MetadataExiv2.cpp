// The only file that uses exiv2: it reads a source's metadata and writes it in the terms of the
// format a picture is saved in (see Metadata.h).
#include "Metadata.h"
#include "MetadataScan.h"
#include "codecs/ContainerParts.h"

#include <QtEndian>

// exiv2 0.27 still hands its images out as std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace imaging {
namespace {

// exiv2 tells of errors it recovers from through a global log. Each thread collects the errors
// of its own read, so that a damaged block is known even when exiv2 goes on without it.
thread_local std::string exiv2Errors;

void collect(int level, const char* text) {
    if (level >= Exiv2::LogMsg::error && exiv2Errors.empty())
        exiv2Errors = text;
}

std::mutex xmpLock;

void lockXmp(void*, bool lock) {
    if (lock)
        xmpLock.lock();
    else
        xmpLock.unlock();
}

// The XMP toolkit must be set up once before any thread uses it, with a lock it takes itself.
void prepareExiv2() {
    static std::once_flag done;
    std::call_once(done, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
        Exiv2::LogMsg::setHandler(collect);
        Exiv2::XmpParser::initialize(lockXmp, nullptr);
    });
}

QString text(const std::string& s) {
    return QString::fromStdString(s).trimmed();
}

std::unique_ptr<Exiv2::Image> open(QByteArrayView file) {
    std::unique_ptr<Exiv2::Image> image(
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.data()),
                                  long(file.size()))
            .release());
    if (!image)
        throw std::runtime_error("the metadata cannot be read");
    return image;
}

// What a source holds, as exiv2 read it.
struct Contents {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
    QByteArray icc;
    bool empty() const { return exif.empty() && xmp.empty() && iptc.empty() && icc.isEmpty(); }
};

struct Read {
    Contents contents;
    QString error; // what exiv2 threw or logged; nothing is kept then
};

Read readContents(QByteArrayView file) {
    exiv2Errors.clear();
    Read read;
    try {
        const std::unique_ptr<Exiv2::Image> image = open(file);
        image->readMetadata();
        if (!exiv2Errors.empty())
            return {{}, text(exiv2Errors)};
        read.contents.exif = image->exifData();
        read.contents.xmp = image->xmpData();
        read.contents.iptc = image->iptcData();
        if (image->iccProfileDefined())
            read.contents.icc =
                QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                           qsizetype(image->iccProfile()->size_));
    } catch (const std::exception& e) {
        return {{}, text(e.what())};
    }
    return read;
}

// Sets `key` to `value` only where the source stored it: nothing is invented.
template <typename Value>
void replaceIfPresent(Exiv2::ExifData& exif, const char* key, const Value& value) {
    if (exif.findKey(Exiv2::ExifKey(key)) != exif.end())
        exif[key] = value;
}

void replaceIfPresent(Exiv2::XmpData& xmp, const char* key, const std::string& value) {
    if (xmp.findKey(Exiv2::XmpKey(key)) != xmp.end())
        xmp[key] = value;
}

// The tags by which a TIFF source describes its own raster say nothing true of the file
// written, which has its own; those that hold its XMP, IPTC, Photoshop resources and profile
// go along by their own way.
bool describesTiffFile(const Exiv2::Exifdatum& datum) {
    const std::uint16_t tag = datum.tag();
    const bool carrier = tag == 700 || tag == 33723 || tag == 34377 || tag == 34675;
    return datum.groupName() == "Image" && tag != 274 && (isTiffRasterTag(tag) || carrier);
}

void straighten(Contents& c, QSize size, bool keepThumbnail) {
    for (auto it = c.exif.begin(); it != c.exif.end();)
        it = describesTiffFile(*it) ? c.exif.erase(it) : std::next(it);
    replaceIfPresent(c.exif, "Exif.Image.Orientation", uint16_t(1));
    replaceIfPresent(c.exif, "Exif.Photo.PixelXDimension", uint32_t(size.width()));
    replaceIfPresent(c.exif, "Exif.Photo.PixelYDimension", uint32_t(size.height()));
    if (!keepThumbnail)
        Exiv2::ExifThumb(c.exif).erase();
    replaceIfPresent(c.xmp, "Xmp.tiff.Orientation", std::string("1"));
    replaceIfPresent(c.xmp, "Xmp.exif.PixelXDimension", std::to_string(size.width()));
    replaceIfPresent(c.xmp, "Xmp.exif.PixelYDimension", std::to_string(size.height()));
    replaceIfPresent(c.xmp, "Xmp.tiff.ImageWidth", std::to_string(size.width()));
    replaceIfPresent(c.xmp, "Xmp.tiff.ImageLength", std::to_string(size.height()));
}

// The smallest files exiv2 writes metadata into: a JPEG of one grey pixel without its data,
// and a PNG of one pixel without its data. What exiv2 adds to them is lifted out whole.
constexpr char kTinyJpeg[] = "\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"
                             "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\xFF\xD9";
constexpr char kTinyPng[] =
    "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x90\x77\x53\xDE\x00\x00\x00\x00IEND\xAE\x42\x60\x82";

// `container` with `c` put in by exiv2. Throws what exiv2 throws, or the error it logged.
QByteArray writtenInto(QByteArrayView container, const Contents& c, bool withIptc) {
    exiv2Errors.clear();
    const std::unique_ptr<Exiv2::Image> image = open(container);
    image->setExifData(c.exif);
    image->setXmpData(c.xmp);
    if (withIptc)
        image->setIptcData(c.iptc);
    if (!c.icc.isEmpty()) {
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(c.icc.constData()),
                               long(c.icc.size()));
        image->setIccProfile(profile);
    }
    image->writeMetadata();
    if (!exiv2Errors.empty())
        throw std::runtime_error(exiv2Errors);
    Exiv2::BasicIo& io = image->io();
    if (io.open() != 0)
        throw std::runtime_error("the metadata cannot be read back");
    QByteArray written(reinterpret_cast<const char*>(io.mmap()), qsizetype(io.size()));
    io.close();
    return written;
}

QByteArray jpegSegments(const Contents& c) {
    const QByteArray written =
        writtenInto(QByteArrayView(kTinyJpeg, sizeof kTinyJpeg - 1), c, true);
    QByteArray segments;
    forEachJpegSegment(written, 2, [&segments](const JpegSegment& s) {
        if (s.marker >= 0xE0 && s.marker <= 0xEF)
            segments.append(s.whole);
        return true;
    });
    return segments;
}

// exiv2 writes the iCCP chunk of a PNG that had none with an empty profile name, which PNG
// forbids: readers then pass the profile over. The chunk gets a name (its CRC is the
// encoder's to write).
QByteArray namedProfile(const PngChunk& iccp) {
    const QByteArray data = QByteArray("ICC profile") + iccp.data.toByteArray();
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    return chunk + "iCCP" + data + QByteArray(4, '\0');
}

QByteArray pngChunks(const Contents& c) {
    const QByteArray written = writtenInto(QByteArrayView(kTinyPng, sizeof kTinyPng - 1), c, false);
    QByteArray chunks;
    forEachPngChunk(written, 8, [&chunks](const PngChunk& chunk) {
        if (chunk.type == "iCCP" && chunk.data.startsWith('\0'))
            chunks += namedProfile(chunk);
        else if (chunk.type != "IHDR")
            chunks.append(chunk.whole);
        return true;
    });
    return chunks;
}

// The start of a TIFF file whose first directory holds EXIF (its own directories and the
// maker's note), XMP and the profile, all offsets counted from the file's start. Never the
// EXIF thumbnail: its directory would be a second page without a size.
QByteArray tiffPrefix(const Contents& c) {
    exiv2Errors.clear();
    Exiv2::ExifData exif = c.exif;
    Exiv2::ExifThumb(exif).erase();
    if (!c.icc.isEmpty())
        exif["Exif.Image.InterColorProfile"] = Exiv2::DataValue(
            reinterpret_cast<const Exiv2::byte*>(c.icc.constData()), long(c.icc.size()));
    Exiv2::MemIo io;
    Exiv2::TiffParser::encode(io, nullptr, 0, Exiv2::littleEndian, exif, Exiv2::IptcData(), c.xmp);
    if (!exiv2Errors.empty())
        throw std::runtime_error(exiv2Errors);
    return QByteArray(reinterpret_cast<const char*>(io.mmap()), qsizetype(io.size()));
}

QByteArray encoded(FileType type, const Contents& c) {
    switch (type) {
    case FileType::Jpeg:
        return jpegSegments(c);
    case FileType::Png:
        return pngChunks(c);
    default:
        return tiffPrefix(c);
    }
}

MetadataBlock encodedFor(FileType type, Contents& c) {
    QString reason;
    try {
        return {encoded(type, c), {}};
    } catch (const std::exception& e) {
        reason = text(e.what());
    }
    if (c.xmp.empty() && c.iptc.empty())
        return {{}, reason};
    // What a format cannot hold of XMP or IPTC (a JPEG segment holds 64 KB) must not cost the
    // camera's EXIF and the profile: they go without, and the reason is told all the same.
    c.xmp.clear();
    c.iptc.clear();
    try {
        return {encoded(type, c), reason};
    } catch (const std::exception&) {
        return {{}, reason};
    }
}

QString joined(const QString& first, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second
                                               : first + QStringLiteral("; ") + second;
}

} // namespace

MetadataBlock metadataBlock(QByteArrayView source, FileType type, QSize size, bool pixelsAsStored) {
    if (!holdsMetadata(type))
        return {};
    const MetadataScan scan = scanMetadata(source);
    if (!scan.holdsAny)
        return {};
    prepareExiv2();
    // The source is read where it is; only a copy whose XMP is to be hidden is made.
    QByteArray withoutXmp;
    QByteArrayView file = source;
    const auto hide = [&] {
        withoutXmp = source.toByteArray();
        hideXmp(withoutXmp, scan);
        file = withoutXmp;
    };
    QString xmpLeftOut;
    if (scan.xmpBytes > kMaxXmpBytes) {
        hide();
        xmpLeftOut = QStringLiteral("its XMP was left out: %1 KB, more than the %2 KB read")
                         .arg((scan.xmpBytes + 1023) / 1024)
                         .arg((kMaxXmpBytes + 1023) / 1024);
    }
    Read read = readContents(file);
    if (!read.error.isEmpty() && xmpLeftOut.isEmpty() && !scan.hideXmp.empty()) {
        // An XMP packet exiv2 cannot parse must not cost the EXIF, IPTC and profile beside it:
        // read again without it, and if that reads clean, only the XMP stays behind.
        hide();
        Read again = readContents(file);
        if (again.error.isEmpty()) {
            xmpLeftOut = QStringLiteral("its XMP was left out: ") + read.error;
            read = std::move(again);
        }
    }
    if (!read.error.isEmpty())
        return {{}, read.error};
    if (read.contents.empty())
        return {{}, xmpLeftOut};
    straighten(read.contents, size, pixelsAsStored);
    MetadataBlock block = encodedFor(type, read.contents);
    block.notCarried = joined(xmpLeftOut, block.notCarried);
    return block;
}

} // namespace imaging

#pragma GCC diagnostic pop
