#include "PngCodec.h"

#include "../Limits.h"
#include "../PictureMemory.h"
#include "Guarded.h"
#include "PictureKind.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace imaging {
namespace {

struct PngError {
    std::jmp_buf jump;
    char message[200];
};

extern "C" void pngErrorExit(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    std::longjmp(error->jump, 1);
}

extern "C" void pngWarning(png_structp, png_const_charp) {}

struct MemorySource {
    const png_byte* data;
    std::size_t size;
    std::size_t pos;
};

extern "C" void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->size - source->pos)
        png_error(png, "the picture data is truncated");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += length;
}

extern "C" void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "cannot write the file");
}

extern "C" void pngFlush(png_structp) {}

// libpng's structures for one read or one write, destroyed on every path.
template <bool Reading>
struct PngSession {
    PngError error{};
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSession() {
        png = Reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngErrorExit, pngWarning)
                      : png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngErrorExit, pngWarning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngSession() {
        if (Reading)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;
    QString failure() const { return QString::fromLocal8Bit(error.message); }
};
using Reader = PngSession<true>;
using Writer = PngSession<false>;

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colourType = 0;
};

// Asks libpng for 8-bit samples laid out as QImage holds them: grey alone, or 32-bit ARGB.
void setTransforms(png_structp png, png_infop info, const Header& h, bool& grey, bool& alpha) {
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    grey = h.colourType == PNG_COLOR_TYPE_GRAY && !transparency;
    alpha = (h.colourType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    if (h.depth == 16)
        png_set_scale_16(png);
    if (h.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if ((h.colourType & PNG_COLOR_MASK_COLOR) == 0 && h.depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (grey)
        return;
    if ((h.colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    if (alpha)
        png_set_swap_alpha(png);
    else
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
}

} // namespace

Decoded decodePng(QByteArrayView data, const DecodeOptions& options) {
    Reader r;
    if (!r.png || !r.info)
        return Decoded::failure(QStringLiteral("not enough memory"));
    MemorySource source{reinterpret_cast<const png_byte*>(data.data()),
                        static_cast<std::size_t>(data.size()), 0};
    Header h;
    if (!guarded(r.error.jump, [&r, &source, &h] {
            png_set_read_fn(r.png, &source, pngRead);
            png_set_user_limits(r.png, kMaxSide, kMaxSide);
            png_read_info(r.png, r.info);
            png_get_IHDR(r.png, r.info, &h.width, &h.height, &h.depth, &h.colourType, nullptr,
                         nullptr, nullptr);
        }))
        return Decoded::failure(QStringLiteral("cannot read the PNG header: ") + r.failure());
    if (!sizeAllowed(h.width, h.height))
        return Decoded::beyondLimits(h.width, h.height);

    bool grey = false, alpha = false;
    int passes = 1;
    png_size_t rowBytes = 0;
    if (!guarded(r.error.jump, [&] {
            setTransforms(r.png, r.info, h, grey, alpha);
            passes = png_set_interlace_handling(r.png);
            png_read_update_info(r.png, r.info);
            rowBytes = png_get_rowbytes(r.png, r.info);
        }))
        return Decoded::failure(QStringLiteral("cannot decode the PNG: ") + r.failure());
    QImage image = newPicture(static_cast<int>(h.width), static_cast<int>(h.height),
                 grey    ? QImage::Format_Grayscale8
                 : alpha ? QImage::Format_ARGB32
                         : QImage::Format_RGB32);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    if (rowBytes != static_cast<png_size_t>(image.bytesPerLine()) &&
        rowBytes != static_cast<png_size_t>(image.width()) * (grey ? 1 : 4))
        return Decoded::failure(QStringLiteral("unexpected PNG row layout"));

    ProgressSteps progress(options.progress);
    const std::int64_t total = std::int64_t{passes} * image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            if (!progress.report(std::int64_t{pass} * image.height() + y, total))
                return Decoded::cancel();
            png_bytep row = image.scanLine(y);
            if (!guarded(r.error.jump, [&r, row] { png_read_row(r.png, row, nullptr); }))
                return Decoded::failure(QStringLiteral("corrupt picture data: ") + r.failure());
        }
    }
    progress.report(1, 1);
    return {image, {}, false};
}

QString encodePng(const QImage& source, const PngWriteOptions& options, QIODevice& out,
                  const ProgressCallback& progressCallback) {
    const PictureKind kind = pictureKind(source);
    QImage image;
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    switch (kind) {
    case PictureKind::BlackWhite:
        image = toBlackWhite(source);
        colourType = PNG_COLOR_TYPE_GRAY;
        depth = 1;
        break;
    case PictureKind::Grey:
        image = source;
        colourType = PNG_COLOR_TYPE_GRAY;
        break;
    case PictureKind::ColourAlpha:
        image = source.convertToFormat(QImage::Format_ARGB32);
        colourType = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
    case PictureKind::Palette:
    case PictureKind::Colour: image = source.convertToFormat(QImage::Format_RGB32); break;
    }
    if (image.isNull())
        return QStringLiteral("empty picture");

    Writer w;
    if (!w.png || !w.info)
        return QStringLiteral("not enough memory");
    const int level = std::clamp(options.level, 0, 9);
    const int interlace = options.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
    int passes = 1;
    if (!guarded(w.error.jump, [&] {
            png_set_write_fn(w.png, &out, pngWrite, pngFlush);
            png_set_compression_level(w.png, level);
            // Stored data gains nothing from filtering, which only costs time.
            if (level == 0)
                png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
            png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width()),
                         static_cast<png_uint_32>(image.height()), depth, colourType, interlace,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(w.png, w.info);
            if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGB_ALPHA) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                png_set_bgr(w.png);
                if (colourType == PNG_COLOR_TYPE_RGB)
                    png_set_filler(w.png, 0, PNG_FILLER_AFTER);
#else
                if (colourType == PNG_COLOR_TYPE_RGB)
                    png_set_filler(w.png, 0, PNG_FILLER_BEFORE);
                else
                    png_set_swap_alpha(w.png);
#endif
            }
            passes = png_set_interlace_handling(w.png);
        }))
        return QStringLiteral("cannot start the PNG encoder: ") + w.failure();

    ProgressSteps progress(progressCallback);
    const std::int64_t total = std::int64_t{passes} * image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            if (!progress.report(std::int64_t{pass} * image.height() + y, total))
                return QStringLiteral("cancelled");
            auto row = const_cast<png_bytep>(image.constScanLine(y));
            if (!guarded(w.error.jump, [&w, row] { png_write_row(w.png, row); }))
                return QStringLiteral("PNG encoding failed: ") + w.failure();
        }
    }
    if (!guarded(w.error.jump, [&w] { png_write_end(w.png, nullptr); }))
        return QStringLiteral("PNG encoding failed: ") + w.failure();
    progress.report(1, 1);
    return {};
}

} // namespace imaging
