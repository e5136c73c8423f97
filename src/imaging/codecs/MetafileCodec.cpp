#include "MetafileCodec.h"

#include "../Limits.h"
#include "Isolated.h"
#include "MetafileSize.h"
#include "WmfPainter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>

namespace imaging {
namespace {

// libwmf does not say it may run on two threads at once (libemf2svg runs in a child).
std::mutex& metafileMutex() {
    static std::mutex mutex;
    return mutex;
}

constexpr QImage::Format kDrawing = QImage::Format_ARGB32_Premultiplied;

// Why a drawing of `size` cannot start: beyond the limits or the budget, no fonts to draw text
// with, or the caller stopped it. Nothing when it may.
std::optional<Decoded> canvasRefusal(QSize size, const DecodeOptions& options) {
    if (auto refused = sizeRefusal(size.width(), size.height(), kDrawing, options))
        return refused;
    if (!QGuiApplication::instance())
        return Decoded::failure(QStringLiteral("drawing a metafile needs the application's fonts"));
    if (options.progress && !options.progress(50))
        return Decoded::cancel();
    return std::nullopt;
}

Decoded draw(const QByteArray& svg, QSize size, const DecodeOptions& options) {
    if (auto refused = canvasRefusal(size, options))
        return *refused;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return Decoded::failure(QStringLiteral("the drawing could not be converted"));
    QImage image(size, kDrawing);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (options.progress)
        options.progress(100);
    return {image, {}, false};
}

struct WmfApi {
    wmfAPI* api = nullptr;
    ~WmfApi() {
        if (api)
            wmf_api_destroy(api);
    }
};

// What libwmf reports while it works (a font file it cannot find, a record it cannot read),
// gathered in memory rather than printed. It must outlive the WmfApi that writes to it.
class WmfReports {
public:
    WmfReports() : stream_(open_memstream(&text_, &length_)) {}
    ~WmfReports() {
        if (stream_)
            std::fclose(stream_);
        std::free(text_);
    }
    WmfReports(const WmfReports&) = delete;
    WmfReports& operator=(const WmfReports&) = delete;

    FILE* stream() const { return stream_; }

    // The reports so far, one after the other, without libwmf's "ERROR: file (line): " prefix.
    // A report that ends with ":" goes on in the next one (the file it could not open).
    QString text() const {
        if (!stream_ || std::fflush(stream_) != 0 || !text_)
            return {};
        QString joined;
        const QByteArray all(text_, static_cast<qsizetype>(length_));
        for (const QByteArray& line : all.split('\n')) {
            const qsizetype cut = line.startsWith("ERROR: ") ? line.indexOf("): ") : -1;
            const QString report =
                QString::fromLocal8Bit(cut >= 0 ? line.mid(cut + 3) : line).trimmed();
            if (report.isEmpty())
                continue;
            if (!joined.isEmpty())
                joined += joined.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral("; ");
            joined += report;
        }
        return joined;
    }

private:
    char* text_ = nullptr;
    std::size_t length_ = 0;
    FILE* stream_ = nullptr;
};

// libwmf's error code in words.
QString wmfReason(wmf_error_t code) {
    switch (code) {
    case wmf_E_InsMem: return QStringLiteral("libwmf ran out of memory");
    case wmf_E_BadFile: return QStringLiteral("libwmf could not read a file it needs");
    case wmf_E_BadFormat: return QStringLiteral("a record of the metafile is malformed");
    case wmf_E_EOF: return QStringLiteral("the metafile ends before its last record");
    case wmf_E_DeviceError: return QStringLiteral("libwmf's drawing device failed");
    case wmf_E_Glitch: return QStringLiteral("libwmf met an internal error");
    case wmf_E_Assert: return QStringLiteral("libwmf stopped on an internal check");
    case wmf_E_UserExit: return QStringLiteral("libwmf was stopped");
    case wmf_E_None: break;
    }
    return QStringLiteral("libwmf gave no reason");
}

// "what: reason (what libwmf reported)".
Decoded wmfFailure(const char* what, wmf_error_t code, const WmfReports& reports) {
    const QString said = reports.text();
    return Decoded::failure(QStringLiteral("%1: %2").arg(QLatin1String(what), wmfReason(code)) +
                            (said.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(said)));
}

// libwmf allocates a buffer for the largest record the header announces (in 16-bit words)
// before it reads any record: a header announcing more than the whole file holds is lowered to
// the file's length, which every record of the file fits in, rather than let a few bytes ask
// for gigabytes.
void boundLargestRecord(std::vector<unsigned char>& bytes) {
    const bool placeable =
        isPlaceable(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const std::size_t field = (placeable ? 22 : 0) + 12;
    if (bytes.size() < field + 4)
        return;
    std::uint32_t words = 0;
    for (int i = 3; i >= 0; --i)
        words = (words << 8) | bytes[field + static_cast<std::size_t>(i)];
    const auto fileWords =
        static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size() / 2, UINT32_MAX));
    if (words <= fileWords)
        return;
    for (int i = 0; i < 4; ++i)
        bytes[field + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(fileWords >> (8 * i));
}

} // namespace

Decoded decodeWmf(QByteArrayView data, const DecodeOptions& options) {
    if (!isWmf(data))
        return Decoded::failure(QStringLiteral("not a Windows metafile"));
    const auto beyondLimits = [](QSizeF size) {
        return Decoded::beyondLimits(std::llround(std::min(size.width(), 1e12)),
                                     std::llround(std::min(size.height(), 1e12)));
    };
    const auto within = [](QSizeF size) {
        return size.width() <= kMaxSide && size.height() <= kMaxSide;
    };
    const std::optional<QSizeF> declared = wmfNaturalSize(data);
    if (declared && !within(*declared))
        return beyondLimits(*declared);
    const std::lock_guard lock(metafileMutex());
    const WmfReports reports;
    WmfApi w;
    wmfAPI_Options apiOptions{};
    apiOptions.function = wmfPainterDevice;
    apiOptions.error_out = reports.stream();
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_LOG_ERROR | WMF_OPT_NO_DEBUG;
    if (const wmf_error_t created = wmf_api_create(&w.api, flags, &apiOptions);
        created != wmf_E_None)
        return wmfFailure("cannot start the metafile reader", created, reports);
    // libwmf reads from a buffer it does not write to, but asks for a mutable one.
    std::vector<unsigned char> bytes(data.begin(), data.end());
    boundLargestRecord(bytes);
    wmfD_Rect box{};
    wmf_error_t read = wmf_mem_open(w.api, bytes.data(), static_cast<long>(bytes.size()));
    if (read == wmf_E_None)
        read = wmf_scan(w.api, 0, &box);
    if (read != wmf_E_None)
        return wmfFailure("the metafile cannot be read", read, reports);
    // What the records draw, as libwmf found it in its own device units (those it plays in,
    // whatever the map mode, window and viewport), fills the picture: the size the file
    // declares, else that of the drawing, one unit to the pixel.
    const QRectF drawing(QPointF(box.TL.x, box.TL.y), QPointF(box.BR.x, box.BR.y));
    if (!(drawing.width() > 0 && drawing.height() > 0))
        return Decoded::failure(QStringLiteral("the metafile draws nothing"));
    const QSizeF natural =
        declared.value_or(QSizeF(std::ceil(drawing.width()), std::ceil(drawing.height())))
            .expandedTo(QSizeF(1, 1));
    if (!within(natural))
        return beyondLimits(natural);
    const QSize size = drawnSize(natural, options.memoryBudget);
    if (auto refused = canvasRefusal(size, options))
        return *refused;
    QImage image(size, kDrawing);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double across = size.width() / drawing.width(), down = size.height() / drawing.height();
    // The bitmaps libwmf reads while it plays take what the picture leaves of the budget.
    WmfCanvas canvas;
    canvas.painter = &painter;
    canvas.toPicture =
        QTransform(across, 0, 0, down, -drawing.left() * across, -drawing.top() * down);
    canvas.bitmapBytes = options.memoryBudget - image.sizeInBytes();
    setWmfCanvas(w.api, &canvas);
    const wmf_error_t played = wmf_play(w.api, 0, &box);
    setWmfCanvas(w.api, nullptr);
    painter.end();
    if (played != wmf_E_None)
        return wmfFailure("the metafile cannot be drawn", played, reports);
    if (options.progress)
        options.progress(100);
    return {image, {}, false};
}

Decoded decodeEmf(QByteArrayView data, const DecodeOptions& options,
                  std::chrono::milliseconds deadline) {
    const auto size = emfSize(data);
    if (!size)
        return Decoded::failure(QStringLiteral("not an enhanced metafile of a usable size"));
    const QSize drawn = drawnSize(QSizeF(*size), options.memoryBudget);
    if (auto refused = sizeRefusal(drawn.width(), drawn.height(), kDrawing, options))
        return *refused;
    const QByteArray file = data.toByteArray();
    const IsolatedResult converted = runIsolated(
        [&file] {
            generatorOptions generator{};
            char nameSpace[] = "";
            generator.nameSpace = nameSpace;
            generator.svgDelimiter = true;
            generator.emfplus = true;
            std::vector<char> bytes(file.begin(), file.end());
            char* text = nullptr;
            size_t length = 0;
            const int ok = emf2svg(bytes.data(), bytes.size(), &text, &length, &generator);
            QByteArray svg;
            // A drawing too large to draw in time is cut short here; the parent refuses it.
            if (ok && text)
                svg = QByteArray(text, static_cast<qsizetype>(std::min<size_t>(
                                           length, static_cast<size_t>(kMaxDrawingBytes) + 1)));
            std::free(text);
            return svg;
        },
        deadline);
    if (!converted.ok())
        return Decoded::failure(QStringLiteral("the metafile cannot be read: %1").arg(converted.error));
    if (converted.bytes.isEmpty())
        return Decoded::failure(QStringLiteral("the metafile is damaged"));
    if (converted.bytes.size() > kMaxDrawingBytes)
        return Decoded::failure(
            QStringLiteral("the drawing holds too many shapes to be drawn in a few seconds"));
    return draw(converted.bytes, drawn, options);
}

} // namespace imaging
