#include "TiffCodec.h"

#include "../ByteReader.h"
#include "../Limits.h"
#include "../Orientation.h"
#include "../PictureMemory.h"
#include "PictureKind.h"
#include "TiffFax.h"
#include "TiffJoin.h"
#include "TiffSamples.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace imaging {
namespace {

// libtiff reads and writes through these procedures: reading from the file's bytes in
// memory, writing straight to the output device (which libtiff seeks back on to link its
// directory).
struct Memory {
    const std::uint8_t* data = nullptr;
    QIODevice* out = nullptr;
    std::uint64_t size = 0;
    std::uint64_t pos = 0;
    TiffComplaints complaints;
};

extern "C" tmsize_t memRead(thandle_t h, void* buffer, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    if (m->out)
        return m->out->read(static_cast<char*>(buffer), size);
    if (size <= 0 || m->pos >= m->size)
        return 0;
    const std::uint64_t count = std::min<std::uint64_t>(static_cast<std::uint64_t>(size), m->size - m->pos);
    std::memcpy(buffer, m->data + m->pos, count);
    m->pos += count;
    return static_cast<tmsize_t>(count);
}

extern "C" tmsize_t memWrite(thandle_t h, void* buffer, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    if (!m->out || size < 0)
        return -1;
    return m->out->write(static_cast<const char*>(buffer), size);
}

extern "C" toff_t memSeek(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<Memory*>(h);
    const std::uint64_t current = m->out ? static_cast<std::uint64_t>(m->out->pos()) : m->pos;
    const std::uint64_t end = m->out ? static_cast<std::uint64_t>(m->out->size()) : m->size;
    const std::uint64_t target = (whence == SEEK_CUR ? current : whence == SEEK_END ? end : 0) + offset;
    if (m->out) {
        if (!m->out->seek(static_cast<qint64>(target)))
            return static_cast<toff_t>(-1);
    } else {
        m->pos = target;
    }
    return target;
}

extern "C" int memClose(thandle_t) { return 0; }
extern "C" toff_t memSize(thandle_t h) {
    const auto* m = static_cast<Memory*>(h);
    return m->out ? static_cast<toff_t>(m->out->size()) : m->size;
}

extern "C" int memMap(thandle_t h, void** base, toff_t* size) {
    auto* m = static_cast<Memory*>(h);
    if (m->out)
        return 0;
    *base = const_cast<std::uint8_t*>(m->data);
    *size = m->size;
    return 1;
}

extern "C" void memUnmap(thandle_t, void*, toff_t) {}

// Errors go to the Memory of the call that caused them, so that parallel decodes keep their
// messages apart; warnings are only counted.
extern "C" int tiffError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* m = static_cast<Memory*>(user);
    char text[300];
    std::vsnprintf(text, sizeof text, format, args);
    if (m->complaints.error.isEmpty())
        m->complaints.error = QString::fromLocal8Bit(text);
    (void)module;
    return 1;
}

extern "C" int tiffWarning(TIFF*, void* user, const char*, const char*, va_list) {
    ++static_cast<Memory*>(user)->complaints.warnings;
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// No single allocation of libtiff may exceed `largestAllocation` bytes.
TiffHandle open(Memory& memory, const char* mode, std::int64_t largestAllocation) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(largestAllocation));
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &memory);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, &memory);
    TIFF* tif = TIFFClientOpenExt("picture", mode, &memory, memRead, memWrite, memSeek, memClose,
                                  memSize, memMap, memUnmap, options);
    TIFFOpenOptionsFree(options);
    return TiffHandle(tif);
}

struct RgbaReader {
    TIFFRGBAImage image{};
    bool started = false;
    ~RgbaReader() {
        if (started)
            TIFFRGBAImageEnd(&image);
    }
};

// libtiff gives packed A-B-G-R words (red in the low byte); QImage wants A-R-G-B.
void swapRedBlue(QImage& image, int first, int count) {
    for (int y = first; y < first + count; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
}

// The compression of the first page, read from its directory without libtiff. Old-style JPEG
// must be refused before libtiff sees the page: its support for it parses the JPEG stream as
// soon as a strip's size is asked for, and crashes on some files.
int firstPageCompression(QByteArrayView data) {
    ByteReader r(reinterpret_cast<const std::uint8_t*>(data.data()),
                 static_cast<std::size_t>(data.size()));
    const bool bigEndian = r.startsWith(0, "MM");
    auto u16 = [&] { return bigEndian ? r.u16be() : r.u16le(); };
    auto u32 = [&] { return bigEndian ? r.u32be() : r.u32le(); };
    auto u64 = [&]() -> std::uint64_t {
        const std::uint64_t a = u32(), b = u32();
        return bigEndian ? (a << 32 | b) : (b << 32 | a);
    };
    r.seek(2);
    const int version = u16();
    const bool big = version == 43;
    if (!big && version != 42)
        return 0;
    if (big)
        r.skip(4);
    const std::uint64_t directory = big ? u64() : u32();
    if (!r.ok() || directory >= r.size())
        return 0;
    r.seek(static_cast<std::size_t>(directory));
    const std::uint64_t entries = big ? u64() : u16();
    for (std::uint64_t i = 0; i < entries && i < 4096 && r.ok(); ++i) {
        const int tag = u16();
        const int type = u16();
        r.skip(big ? 8 : 4);
        const std::size_t value = r.pos();
        if (tag == TIFFTAG_COMPRESSION)
            return type == TIFF_SHORT ? u16() : type == TIFF_LONG ? static_cast<int>(u32()) : 0;
        r.seek(value + (big ? 8 : 4));
    }
    return COMPRESSION_NONE;
}

// One row of 32-bit RGB as the three bytes a TIFF pixel holds, so that a colour picture is
// never copied whole.
void packRgb(const uchar* row, int width, std::uint8_t* out) {
    const auto* pixels = reinterpret_cast<const QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        out[3 * x] = static_cast<std::uint8_t>(qRed(pixels[x]));
        out[3 * x + 1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
        out[3 * x + 2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
    }
}

Decoded oldJpegRefusal() {
    return Decoded::failure(QStringLiteral("old-style JPEG in TIFF is not supported"));
}

Decoded readFailure(const Memory& memory) {
    const QString& error = memory.complaints.error;
    return Decoded::failure(QStringLiteral("corrupt picture data: ") +
                            (error.isEmpty() ? QStringLiteral("decoding failed") : error));
}

// Chunky RGB of 8 or 16 bits, with its samples read here (see TiffSamples.h).
Decoded readRgb(TIFF* tif, const TiffRgbLayout& layout, const Memory& memory,
                const DecodeOptions& options) {
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    QImage image = newPicture(static_cast<int>(width), static_cast<int>(height), layout.format());
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    ProgressSteps progress(options.progress);
    switch (readTiffRgb(tif, layout, image, progress)) {
    case TiffReadOutcome::Done: return {image, {}, false};
    case TiffReadOutcome::Cancelled: return Decoded::cancel();
    case TiffReadOutcome::Failed: break;
    }
    return readFailure(memory);
}

// A one-dimensional G3 page, strip by strip (see TiffFax.h).
Decoded readG3(TIFF* tif, Memory& memory, const DecodeOptions& options) {
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    QImage image =
        newPicture(static_cast<int>(width), static_cast<int>(height), QImage::Format_Mono);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    ProgressSteps progress(options.progress);
    switch (readG3Strips(tif, image, memory.complaints, progress)) {
    case TiffReadOutcome::Done:
        return {image, {}, false};
    case TiffReadOutcome::Cancelled:
        return Decoded::cancel();
    case TiffReadOutcome::Failed:
        break;
    }
    return readFailure(memory);
}

// Any other page, through libtiff's RGBA interface, in its stored row order.
Decoded readThroughRgba(TIFF* tif, const Memory& memory, const DecodeOptions& options) {
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tif, message))
        return Decoded::failure(QStringLiteral("unsupported TIFF layout: ") +
                                QString::fromLocal8Bit(message));
    RgbaReader reader;
    if (!TIFFRGBAImageBegin(&reader.image, tif, 1, message))
        return Decoded::failure(QStringLiteral("cannot decode the TIFF: ") +
                                QString::fromLocal8Bit(message));
    reader.started = true;
    // Asking for the page's own orientation leaves its rows and columns as stored.
    reader.image.req_orientation = reader.image.orientation;
    const std::uint32_t width = reader.image.width;
    const bool alpha = reader.image.alpha != 0;
    QImage image = newPicture(static_cast<int>(width), static_cast<int>(reader.image.height),
                              alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));

    // Bands of rows, so that progress can be told and the decode stopped between them.
    ProgressSteps progress(options.progress);
    constexpr int kBand = 64;
    for (int y = 0; y < image.height(); y += kBand) {
        if (!progress.report(y, image.height()))
            return Decoded::cancel();
        const int count = std::min(kBand, image.height() - y);
        reader.image.row_offset = y;
        reader.image.col_offset = 0;
        auto* raster = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        if (!TIFFRGBAImageGet(&reader.image, raster, width, static_cast<std::uint32_t>(count)))
            return readFailure(memory);
        swapRedBlue(image, y, count);
    }
    progress.report(1, 1);
    return {image, {}, false};
}

} // namespace

Decoded decodeTiff(QByteArrayView data, const DecodeOptions& options) {
    if (firstPageCompression(data) == COMPRESSION_OJPEG)
        return oldJpegRefusal();
    Memory memory;
    memory.data = reinterpret_cast<const std::uint8_t*>(data.data());
    memory.size = static_cast<std::uint64_t>(data.size());
    const TiffHandle tif = open(memory, "r", options.memoryBudget);
    if (!tif)
        return Decoded::failure(QStringLiteral("cannot read the TIFF header: ") +
                                memory.complaints.error);
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE,
                  compression = COMPRESSION_NONE, orientation = ORIENTATION_TOPLEFT;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    if (compression == COMPRESSION_OJPEG) // a directory that the scan above misread
        return oldJpegRefusal();
    const bool oneSample = samples == 1 && (photometric == PHOTOMETRIC_MINISWHITE ||
                                            photometric == PHOTOMETRIC_MINISBLACK);
    const std::optional<TiffRgbLayout> rgb = tiffRgbLayout(tif.get());
    // Besides the 32-bit picture: libtiff's buffer for one strip or tile, the grey or
    // black-and-white copy that a one-sample picture ends as, and the turned copy of a
    // picture stored sideways (that of a one-sample picture replaces the 32-bit one).
    const std::int64_t buffer =
        rgb ? tiffRgbBufferBytes(tif.get(), *rgb)
            : static_cast<std::int64_t>(TIFFIsTiled(tif.get()) ? TIFFTileSize64(tif.get())
                                                               : TIFFStripSize64(tif.get()));
    const std::int64_t copy =
        oneSample ? pictureBytes(width, height, QImage::Format_Grayscale8) : 0;
    const std::int64_t turned = orientationSwapsSides(orientation) && !oneSample
                                    ? pictureBytes(width, height, QImage::Format_ARGB32)
                                    : 0;
    if (auto refused =
            sizeRefusal(width, height, QImage::Format_ARGB32, options, buffer + copy + turned))
        return *refused;
    // A G3 page of which some strip does not start with an end-of-line code is read by
    // libtiff's own decoder first: it skips whatever comes before a strip's first code, which
    // reads right pages with a few stray bits there. Strip by strip (TiffFax.h) only when that
    // decoder fails or complains.
    const bool g3Strips = oneSample && bits == 1 && g3StripsWithoutEndOfLine(tif.get());
    memory.complaints.clear();
    Decoded decoded = rgb ? readRgb(tif.get(), *rgb, memory, options)
                          : readThroughRgba(tif.get(), memory, options);
    if (g3Strips && !decoded.cancelled && (!decoded.ok() || memory.complaints.any())) {
        decoded = {}; // the first picture goes before the second is made
        decoded = readG3(tif.get(), memory, options);
    }
    if (!decoded.ok())
        return decoded;
    QImage image = std::move(decoded.image);
    if (oneSample && bits == 1)
        image = toBlackWhite(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    else if (oneSample && !image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    // The raster was read in its stored order; the orientation tag tells how it is seen.
    image = upright(std::move(image), orientation);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    return {image, {}, false};
}

QString encodeTiff(const QImage& source, TiffCompression compression, QIODevice& out,
                   const ProgressCallback& progressCallback, QByteArrayView metadata) {
    const PictureKind kind = pictureKind(source);
    QImage image;
    std::uint16_t bits = 8, samples = 3, photometric = PHOTOMETRIC_RGB;
    switch (kind) {
    case PictureKind::BlackWhite:
        image = toBlackWhite(source);
        bits = 1;
        samples = 1;
        photometric = PHOTOMETRIC_MINISWHITE; // the fax convention: a set bit is black
        break;
    case PictureKind::Grey:
        image = source;
        samples = 1;
        photometric = PHOTOMETRIC_MINISBLACK;
        break;
    case PictureKind::ColourAlpha:
        image = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        samples = 4;
        break;
    case PictureKind::Palette:
    case PictureKind::Colour: image = source.convertToFormat(QImage::Format_RGB32); break;
    }
    if (image.isNull())
        return QStringLiteral("empty picture");
    std::uint16_t scheme = COMPRESSION_NONE;
    if (compression == TiffCompression::PackBits)
        scheme = COMPRESSION_PACKBITS;
    else if (compression == TiffCompression::Ccitt && kind == PictureKind::BlackWhite)
        scheme = COMPRESSION_CCITTRLE;

    // The picture goes after the metadata, as libtiff appends a page to a file.
    if (!metadata.isEmpty() && (out.write(metadata.data(), metadata.size()) != metadata.size() || !out.seek(0)))
        return out.errorString();
    Memory memory;
    memory.out = &out;
    {
        const TiffHandle tif = open(memory, metadata.isEmpty() ? "w" : "a", kMaxPixels * 4);
        if (!tif)
            return QStringLiteral("cannot start the TIFF encoder: ") + memory.complaints.error;
        TIFF* t = tif.get();
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(image.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.height()));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(t, TIFFTAG_COMPRESSION, scheme);
        if (samples == 4) {
            const std::uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
            TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
        }
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));

        const std::size_t rowBytes = (static_cast<std::size_t>(image.width()) * bits * samples + 7) / 8;
        std::vector<std::uint8_t> row(rowBytes);
        ProgressSteps progress(progressCallback);
        for (int y = 0; y < image.height(); ++y) {
            if (!progress.report(y, image.height()))
                return QStringLiteral("cancelled");
            if (samples == 3)
                packRgb(image.constScanLine(y), image.width(), row.data());
            else
                std::memcpy(row.data(), image.constScanLine(y), rowBytes);
            if (bits == 1)
                for (auto& byte : row)
                    byte = static_cast<std::uint8_t>(~byte);
            if (TIFFWriteScanline(t, row.data(), static_cast<std::uint32_t>(y), 0) < 0)
                return QStringLiteral("TIFF encoding failed: ") + memory.complaints.error;
        }
        if (!TIFFFlush(t))
            return QStringLiteral("TIFF encoding failed: ") + memory.complaints.error;
    }
    return metadata.isEmpty() ? QString() : joinFirstDirectories(out);
}

int tiffPageCount(QByteArrayView data) {
    Memory memory;
    memory.data = reinterpret_cast<const std::uint8_t*>(data.data());
    memory.size = static_cast<std::uint64_t>(data.size());
    // Only directories are read: the smallest budget of all is plenty.
    const TiffHandle tif = open(memory, "r", kBrowseBudget);
    return tif ? static_cast<int>(TIFFNumberOfDirectories(tif.get())) : 0;
}

} // namespace imaging
