/*
 * Reads and writes PNG through libpng. libpng reports an error by calling pngErrorExit, which
 * copies the message and longjmps through error.jump, the buffer handed to guarded(); every libpng
 * call therefore runs inside guarded, and a failure returns the text from PngSession::failure.
 * Reading takes bytes from memory through pngRead, reads the header and picks the picture's
 * layout. It then sets libpng's transforms to match that layout and reads row by row, pass by
 * pass, into an UprightRows. Writing turns the picture into a layout that matches a PNG colour
 * type, writes the header and the caller's extra chunks, then sends the rows through pngWrite to a
 * QIODevice.
 */
#include "PngCodec.h"

#include "../Limits.h"
#include "../Orientation.h"
#include "ContainerParts.h"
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
    // The message is cut to the buffer's 199 characters plus a terminating zero.
    std::snprintf(error->message, sizeof error->message, "%s", message);
    std::longjmp(error->jump, 1);
}

// Warnings are dropped; only errors stop a read or a write.
extern "C" void pngWarning(png_structp, png_const_charp) {}

struct MemorySource {
    const png_byte* data;
    std::size_t size;
    std::size_t pos;
};

extern "C" void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // pos never passes size, so the subtraction cannot wrap. A read past the end raises a libpng
    // error, which leaves through pngErrorExit.
    if (length > source->size - source->pos)
        png_error(png, "the picture data is truncated");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += length;
}

extern "C" void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    // A short write is an error, which ends the encode with this message.
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "cannot write the file");
}

extern "C" void pngFlush(png_structp) {}

// libpng's structures for one read or one write, destroyed on every path.
template <bool Reading>
struct PngSession {
    // Zero-initialised, so failure() gives an empty text until libpng reports an error.
    PngError error{};
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSession() {
        png = Reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngErrorExit, pngWarning)
                      : png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngErrorExit, pngWarning);
        // info is made only when png was made; callers check both before using them.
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

// The colours of a palette file's table; empty for other files.
QList<QRgb> paletteOf(png_structp png, png_infop info) {
    png_colorp palette = nullptr;
    int count = 0;
    QList<QRgb> table;
    if (png_get_PLTE(png, info, &palette, &count) != 0)
        for (int i = 0; i < count; ++i)
            table.append(qRgb(palette[i].red, palette[i].green, palette[i].blue));
    return table;
}

// The layout of the decoded picture. 1-bit grey files, and 1-bit palette files whose palette
// is exactly black and white, stay black and white, 1 bit a pixel; other grey files without
// transparency give 8-bit grey, the rest 32-bit RGB with or without alpha.
QImage::Format formatFor(png_structp png, png_infop info, const Header& h) {
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // A 1-bit palette file whose entries are white then black is also Format_Mono; its table is
    // set from the file later.
    if (h.depth == 1 && !transparency &&
        (h.colourType == PNG_COLOR_TYPE_GRAY ||
         (h.colourType == PNG_COLOR_TYPE_PALETTE && isBlackWhiteTable(paletteOf(png, info)))))
        return QImage::Format_Mono;
    if (h.colourType == PNG_COLOR_TYPE_GRAY && !transparency)
        return QImage::Format_Grayscale8;
    // Palette and grey files with tRNS become ARGB32, since their transparency turns into an alpha
    // channel.
    const bool alpha = (h.colourType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    return alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Asks libpng for rows laid out as `format` holds them. 1-bit rows need nothing: PNG packs
// them as Format_Mono does, the first pixel in the high bit.
void setTransforms(png_structp png, png_infop info, const Header& h, QImage::Format format) {
    if (format == QImage::Format_Mono)
        return;
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // 16-bit samples are scaled to 8 bits, palettes are expanded to RGB, 1- to 4-bit grey is
    // widened to 8 bits, and tRNS is turned into alpha. Format_Grayscale8 needs nothing more.
    if (h.depth == 16)
        png_set_scale_16(png);
    if (h.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if ((h.colourType & PNG_COLOR_MASK_COLOR) == 0 && h.depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (format == QImage::Format_Grayscale8)
        return;
    if ((h.colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    const bool alpha = format == QImage::Format_ARGB32;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // QRgb is 0xAARRGGBB, so on a little-endian machine its bytes run B, G, R, A. The rows
    // therefore need BGR order, followed by alpha or a 0xFF filler.
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    // On a big-endian machine the bytes run A, R, G, B, so alpha or the filler goes first.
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
    // The header read is bounded to kMaxSide on each side, so a wider or taller file fails here.
    if (!guarded(r.error.jump, [&r, &source, &h] {
            png_set_read_fn(r.png, &source, pngRead);
            png_set_user_limits(r.png, kMaxSide, kMaxSide);
            png_read_info(r.png, r.info);
            png_get_IHDR(r.png, r.info, &h.width, &h.height, &h.depth, &h.colourType, nullptr,
                         nullptr, nullptr);
        }))
        return Decoded::failure(QStringLiteral("cannot read the PNG header: ") + r.failure());
    const QImage::Format format = formatFor(r.png, r.info, h);
    const bool interlaced = png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE;
    // libpng fills an interlaced picture's rows pass after pass, so they must stay where it left
    // them: such a picture stored sideways is decoded whole, then turned into a second one.
    const bool turnAfter = interlaced && orientationSwapsSides(options.orientation);
    // Turning the picture afterwards holds a second whole picture, so its bytes are added to what
    // sizeRefusal weighs. Otherwise nothing extra is counted.
    if (auto refused = sizeRefusal(h.width, h.height, format, options,
                                   turnAfter ? pictureBytes(h.width, h.height, format) : 0))
        return *refused;

    int passes = 1;
    png_size_t rowBytes = 0;
    if (!guarded(r.error.jump, [&] {
            setTransforms(r.png, r.info, h, format);
            // This is 7 for an Adam7 file and 1 otherwise; each pass reads every row again.
            passes = png_set_interlace_handling(r.png);
            png_read_update_info(r.png, r.info);
            rowBytes = png_get_rowbytes(r.png, r.info);
        }))
        return Decoded::failure(QStringLiteral("cannot decode the PNG: ") + r.failure());
    const QSize stored(static_cast<int>(h.width), static_cast<int>(h.height));
    // When turning afterwards, the rows are placed as stored (orientation 1), and upright() turns
    // the whole picture at the end.
    UprightRows picture(stored, format, turnAfter ? 1 : options.orientation);
    if (picture.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    // libpng's row after the transforms must match the picture's row exactly: 10 pixels need 40
    // bytes at 32 bits, or 2 bytes at 1 bit.
    if (rowBytes != (static_cast<png_size_t>(stored.width()) * picture.picture().depth() + 7) / 8)
        return Decoded::failure(QStringLiteral("unexpected PNG row layout"));
    // A palette file keeps its own two-entry table, with black and white in either order;
    // toBlackWhite below puts black at index 0.
    if (format == QImage::Format_Mono)
        picture.picture().setColorTable(h.colourType == PNG_COLOR_TYPE_PALETTE
                                            ? paletteOf(r.png, r.info)
                                            : QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)});

    ProgressSteps progress(options.progress);
    // Example: an Adam7 picture of 100 rows reports 700 steps.
    const std::int64_t total = std::int64_t{passes} * stored.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < stored.height(); ++y) {
            if (!progress.report(std::int64_t{pass} * stored.height() + y, total))
                return Decoded::cancel();
            png_bytep row = picture.row(y);
            if (!guarded(r.error.jump, [&r, row] { png_read_row(r.png, row, nullptr); }))
                return Decoded::failure(QStringLiteral("corrupt picture data: ") + r.failure());
            // Rows are final only in the last pass, so only then are they counted as written.
            if (pass == passes - 1)
                picture.written(y + 1);
        }
    }
    QImage image = picture.take();
    if (turnAfter)
        image = upright(std::move(image), options.orientation);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory to turn the picture upright"));
    progress.report(1, 1);
    // Black and white come back with index 0 black, as from the other readers.
    if (format == QImage::Format_Mono)
        image = toBlackWhite(image);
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
        // PNG's 1-bit grey reads 0 as black, which is the colour toBlackWhite puts at index 0.
        image = toBlackWhite(source);
        colourType = PNG_COLOR_TYPE_GRAY;
        depth = 1;
        break;
    case PictureKind::Grey:
        // A Grey picture is Format_Grayscale8, whose rows already are PNG's 8-bit grey as they
        // stand.
        image = source;
        colourType = PNG_COLOR_TYPE_GRAY;
        break;
    case PictureKind::ColourAlpha:
        image = source.convertToFormat(QImage::Format_ARGB32);
        colourType = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
    case PictureKind::Palette:
    // Palette pictures are written as RGB, not as a PNG palette.
    case PictureKind::Colour: image = source.convertToFormat(QImage::Format_RGB32); break;
    }
    if (image.isNull())
        return QStringLiteral("empty picture");

    std::vector<PngChunk> chunks;
    // The chunks walked in options.chunks from offset 0 are written right after png_write_info, so
    // they come before the image data.
    forEachPngChunk(options.chunks, 0, [&chunks](const PngChunk& c) {
        chunks.push_back(c);
        return true;
    });
    Writer w;
    if (!w.png || !w.info)
        return QStringLiteral("not enough memory");
    // Levels outside zlib's range of 0 to 9 are clamped.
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
            for (const PngChunk& c : chunks)
                png_write_chunk(w.png, reinterpret_cast<png_const_bytep>(c.type.data()),
                                reinterpret_cast<png_const_bytep>(c.data.data()), c.data.size());
            if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGB_ALPHA) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                png_set_bgr(w.png);
                // On writing, the filler is stripped: a little-endian RGB32 row of B, G, R, X
                // bytes is written as R, G, B.
                if (colourType == PNG_COLOR_TYPE_RGB)
                    png_set_filler(w.png, 0, PNG_FILLER_AFTER);
#else
                // On a big-endian machine the filler comes first, and alpha must move from first
                // to last.
                if (colourType == PNG_COLOR_TYPE_RGB)
                    png_set_filler(w.png, 0, PNG_FILLER_BEFORE);
                else
                    png_set_swap_alpha(w.png);
#endif
            }
            // Adam7 gives 7 passes; each pass takes every row again, and libpng picks out the
            // pixels that pass needs.
            passes = png_set_interlace_handling(w.png);
        }))
        return QStringLiteral("cannot start the PNG encoder: ") + w.failure();

    ProgressSteps progress(progressCallback);
    const std::int64_t total = std::int64_t{passes} * image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            // A cancel leaves in out whatever was already written.
            if (!progress.report(std::int64_t{pass} * image.height() + y, total))
                return QStringLiteral("cancelled");
            auto row = const_cast<png_bytep>(image.constScanLine(y));
            if (!guarded(w.error.jump, [&w, row] { png_write_row(w.png, row); }))
                return QStringLiteral("PNG encoding failed: ") + w.failure();
        }
    }
    // Writes the closing IEND chunk that finishes the file.
    if (!guarded(w.error.jump, [&w] { png_write_end(w.png, nullptr); }))
        return QStringLiteral("PNG encoding failed: ") + w.failure();
    progress.report(1, 1);
    return {};
}

} // namespace imaging
