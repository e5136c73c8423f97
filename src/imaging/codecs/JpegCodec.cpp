#include "JpegCodec.h"

#include "../Limits.h"
#include "../Orientation.h"
#include "ContainerParts.h"
#include "Guarded.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

// The message codes (JWRN_JPEG_EOF...) are listed in jerror.h, which needs jpeglib.h first.
#include <jerror.h>

namespace imaging {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it records the
// message and jumps back to the guarded call that is running (see Guarded.h).
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

extern "C" void jpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings are not printed; those that say the data ended early are remembered: the file
// ends (JWRN_JPEG_EOF), or a scan meets a marker, most often the end marker of a file whose
// middle was lost, before its blocks are complete (JWRN_HIT_MARKER).
extern "C" void jpegWarning(j_common_ptr info, int level) {
    if (level >= 0)
        return;
    auto* error = reinterpret_cast<JpegError*>(info->err);
    ++error->manager.num_warnings;
    const int code = error->manager.msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
        error->truncated = true;
}

void initError(JpegError& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.emit_message = jpegWarning;
    error.message[0] = '\0';
    error.truncated = false;
}

// The decompressor, destroyed on every path out of decodeJpeg.
struct Decompressor {
    jpeg_decompress_struct info{};
    JpegError error{};
    Decompressor() {
        initError(error);
        info.err = &error.manager;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    QString failure(const char* what) const {
        return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(error.message));
    }
};

// Compressed data goes through a fixed buffer straight to the output device.
struct DeviceDestination {
    jpeg_destination_mgr manager;
    QIODevice* device;
    JOCTET buffer[65536];
};

extern "C" void destinationStart(j_compress_ptr info) {
    auto* d = reinterpret_cast<DeviceDestination*>(info->dest);
    d->manager.next_output_byte = d->buffer;
    d->manager.free_in_buffer = sizeof d->buffer;
}

extern "C" boolean destinationFull(j_compress_ptr info) {
    auto* d = reinterpret_cast<DeviceDestination*>(info->dest);
    if (d->device->write(reinterpret_cast<const char*>(d->buffer), sizeof d->buffer) !=
        static_cast<qint64>(sizeof d->buffer))
        ERREXIT(info, JERR_FILE_WRITE);
    destinationStart(info);
    return TRUE;
}

extern "C" void destinationEnd(j_compress_ptr info) {
    auto* d = reinterpret_cast<DeviceDestination*>(info->dest);
    const auto used = static_cast<qint64>(sizeof d->buffer - d->manager.free_in_buffer);
    if (d->device->write(reinterpret_cast<const char*>(d->buffer), used) != used)
        ERREXIT(info, JERR_FILE_WRITE);
}

struct Compressor {
    jpeg_compress_struct info{};
    JpegError error{};
    DeviceDestination destination{};
    explicit Compressor(QIODevice& out) {
        initError(error);
        info.err = &error.manager;
        jpeg_create_compress(&info);
        destination.manager.init_destination = destinationStart;
        destination.manager.empty_output_buffer = destinationFull;
        destination.manager.term_destination = destinationEnd;
        destination.device = &out;
        info.dest = &destination.manager;
    }
    ~Compressor() { jpeg_destroy_compress(&info); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
};

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_ARGB;
#endif

// CMYK rows arrive as four bytes a pixel, as wide as an RGB32 row: converted in place.
// Adobe's writers store the components inverted, which their APP14 marker tells.
void cmykToRgb(std::uint8_t* row, int width, bool inverted) {
    auto* out = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        int c = row[4 * x], m = row[4 * x + 1], ye = row[4 * x + 2], k = row[4 * x + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            ye = 255 - ye;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
    }
}

// A Huffman-coded scan spends at least one bit on each block it codes (every Huffman code is
// at least one bit long), and every block of the first component is coded in some scan: the
// one scan of a baseline file, the first DC scan of a progressive one. A file shorter than
// one bit per block of that component cannot be complete, whatever it declares. Arithmetic
// coding can spend less than a bit on a block, so it is left out.
bool tooShortForItsBlocks(const jpeg_decompress_struct& info, qsizetype fileBytes) {
    if (info.arith_code || info.num_components < 1)
        return false;
    const jpeg_component_info& first = info.comp_info[0];
    const std::int64_t blocks = std::int64_t{first.width_in_blocks} * first.height_in_blocks;
    return std::int64_t{fileBytes} * 8 < blocks;
}

// What libjpeg keeps for the whole picture besides its output, to tell how much a refused
// file would have needed: files of several scans (progressive, or a first scan without every
// component) hold every block's 64 coefficients of 2 bytes.
std::int64_t coefficientBytes(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode && info.comps_in_scan >= info.num_components)
        return 0;
    const auto roundUp = [](std::int64_t n, std::int64_t step) {
        return (n + step - 1) / step * step;
    };
    std::int64_t bytes = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& c = info.comp_info[i];
        bytes += roundUp(c.width_in_blocks, c.h_samp_factor) *
                 roundUp(c.height_in_blocks, c.v_samp_factor) * DCTSIZE2 *
                 static_cast<std::int64_t>(sizeof(JCOEF));
    }
    return bytes;
}

} // namespace

int jpegScaleFor(QSize size, QSize target) {
    if (!target.isValid() || target.isEmpty() || size.isEmpty())
        return 8;
    const QSize fitted = size.scaled(target, Qt::KeepAspectRatio).boundedTo(size);
    for (int n = 1; n < 8; ++n) {
        const qint64 w = (qint64{size.width()} * n + 7) / 8;
        const qint64 h = (qint64{size.height()} * n + 7) / 8;
        if (w >= fitted.width() && h >= fitted.height())
            return n;
    }
    return 8;
}

Decoded decodeJpeg(QByteArrayView data, const DecodeOptions& options) {
    Decompressor d;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const auto length = static_cast<unsigned long>(data.size());
    if (!guarded(d.error.jump, [&info = d.info, bytes, length] {
            jpeg_mem_src(&info, bytes, length);
            jpeg_read_header(&info, TRUE);
        }))
        return Decoded::failure(d.failure("cannot read the JPEG header"));
    if (!sizeAllowed(d.info.image_width, d.info.image_height))
        return Decoded::beyondLimits(d.info.image_width, d.info.image_height);

    QImage::Format format = QImage::Format_RGB32;
    bool cmyk = false;
    switch (d.info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        d.info.out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        d.info.out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default: d.info.out_color_space = kQtRgb32; break;
    }
    const int scale = jpegScaleFor(QSize(static_cast<int>(d.info.image_width),
                                         static_cast<int>(d.info.image_height)),
                                   options.targetSize);
    d.info.scale_num = static_cast<unsigned>(scale);
    d.info.scale_denom = 8;
    if (!guarded(d.error.jump, [&info = d.info] { jpeg_calc_output_dimensions(&info); }))
        return Decoded::failure(d.failure("cannot start decoding"));
    if (auto refused = sizeRefusal(d.info.output_width, d.info.output_height, format, options))
        return *refused;
    if (tooShortForItsBlocks(d.info, data.size()))
        return Decoded::failure(
            QStringLiteral("the file is too short for the %1 x %2 picture it declares")
                .arg(d.info.image_width)
                .arg(d.info.image_height));
    // libjpeg may take what the output picture leaves of the budget (0 would mean no limit). It
    // has no backing store, so a whole-picture coefficient buffer beyond that fails inside
    // jpeg_start_decompress, before either is allocated. It counts its small allocations too,
    // so it may refuse a little before the estimate reaches the budget.
    const std::int64_t outputBytes =
        pictureBytes(d.info.output_width, d.info.output_height, format);
    const std::int64_t estimate = outputBytes + coefficientBytes(d.info);
    d.info.mem->max_memory_to_use =
        static_cast<long>(std::max<std::int64_t>(1, options.memoryBudget - outputBytes));
    if (!guarded(d.error.jump, [&info = d.info] { jpeg_start_decompress(&info); })) {
        const int code = d.error.manager.msg_code;
        if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
            return Decoded::overBudget(std::max(estimate, options.memoryBudget + 1),
                                       options.memoryBudget);
        return Decoded::failure(d.failure("cannot start decoding"));
    }

    // libjpeg delivers a row of MCUs at a time; a picture stored sideways is turned in bands of
    // whole rows of MCUs, at least 16 rows, so that each of its lines takes a run of pixels.
    const int mcuRows = std::max(1, d.info.max_v_samp_factor * scale);
    const int width = static_cast<int>(d.info.output_width);
    const int height = static_cast<int>(d.info.output_height);
    UprightRows picture(QSize(width, height), format, options.orientation,
                        (16 + mcuRows - 1) / mcuRows * mcuRows);
    if (picture.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    ProgressSteps progress(options.progress);
    const bool inverted = d.info.saw_Adobe_marker;
    while (static_cast<int>(d.info.output_scanline) < height) {
        if (!progress.report(d.info.output_scanline, height))
            return Decoded::cancel();
        const int first = static_cast<int>(d.info.output_scanline);
        JSAMPROW rows[16];
        const int count = std::min({16, picture.band() - first % picture.band(), height - first});
        for (int i = 0; i < count; ++i)
            rows[i] = picture.row(first + i);
        if (!guarded(d.error.jump, [&info = d.info, &rows, count] {
                jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count));
            }))
            return Decoded::failure(d.failure("corrupt picture data"));
        if (cmyk)
            for (int y = first; y < static_cast<int>(d.info.output_scanline); ++y)
                cmykToRgb(picture.row(y), width, inverted);
        picture.written(static_cast<int>(d.info.output_scanline));
    }
    // Data that ends early, which libjpeg would fill with grey, is refused rather than shown
    // half grey; other warnings (stray bytes between markers) are common and harmless.
    if (d.error.truncated)
        return Decoded::failure(QStringLiteral("the picture data is truncated"));
    progress.report(1, 1);
    return {picture.take(), {}, false};
}

QString encodeJpeg(const QImage& source, const JpegWriteOptions& options, QIODevice& out,
                   const ProgressCallback& progressCallback) {
    const QImage image = source.convertToFormat(options.grey ? QImage::Format_Grayscale8
                                                             : QImage::Format_RGB32);
    if (image.isNull())
        return QStringLiteral("empty picture");
    if (image.width() > 65500 || image.height() > 65500)
        return QStringLiteral("the picture is too large for JPEG");
    std::vector<JpegSegment> segments;
    forEachJpegSegment(options.segments, 0, [&segments](const JpegSegment& s) {
        segments.push_back(s);
        return true;
    });
    Compressor c(out);
    const JpegWriteOptions o = options;
    const auto width = static_cast<JDIMENSION>(image.width());
    const auto height = static_cast<JDIMENSION>(image.height());
    if (!guarded(c.error.jump, [&info = c.info, o, width, height, &segments] {
            info.image_width = width;
            info.image_height = height;
            info.input_components = o.grey ? 1 : 4;
            info.in_color_space = o.grey ? JCS_GRAYSCALE : kQtRgb32;
            jpeg_set_defaults(&info);
            if (!o.grey && !o.plain)
                jpeg_set_colorspace(&info, JCS_RGB);
            jpeg_set_quality(&info, std::clamp(o.quality, 0, 100), TRUE);
            info.optimize_coding = FALSE;
            if (o.progressive && !o.plain)
                jpeg_simple_progression(&info);
            jpeg_start_compress(&info, TRUE);
            for (const JpegSegment& s : segments)
                jpeg_write_marker(&info, s.marker, reinterpret_cast<const JOCTET*>(s.payload.data()),
                                  static_cast<unsigned>(s.payload.size()));
        }))
        return QStringLiteral("cannot start the JPEG encoder: %1")
            .arg(QString::fromLocal8Bit(c.error.message));
    ProgressSteps progress(progressCallback);
    while (c.info.next_scanline < height) {
        if (!progress.report(c.info.next_scanline, height))
            return QStringLiteral("cancelled");
        JSAMPROW rows[16];
        const JDIMENSION first = c.info.next_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(16, height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(first + i)));
        if (!guarded(c.error.jump, [&info = c.info, &rows, count] {
                jpeg_write_scanlines(&info, rows, count);
            }))
            return QStringLiteral("JPEG encoding failed: %1")
                .arg(QString::fromLocal8Bit(c.error.message));
    }
    if (!guarded(c.error.jump, [&info = c.info] { jpeg_finish_compress(&info); }))
        return QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(c.error.message));
    progress.report(1, 1);
    return {};
}

} // namespace imaging
