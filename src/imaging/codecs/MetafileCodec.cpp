#include "MetafileCodec.h"

#include "../Limits.h"
#include "Isolated.h"
#include "MetafileSize.h"
#include "WmfSvgMend.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace imaging {
namespace {

// libwmf does not say it may run on two threads at once (libemf2svg runs in a child).
std::mutex& metafileMutex() {
    static std::mutex mutex;
    return mutex;
}

constexpr QImage::Format kDrawing = QImage::Format_ARGB32_Premultiplied;

Decoded draw(const QByteArray& svg, QSize size, const DecodeOptions& options) {
    if (auto refused = sizeRefusal(size.width(), size.height(), kDrawing, options))
        return *refused;
    if (!QGuiApplication::instance())
        return Decoded::failure(QStringLiteral("drawing a metafile needs the application's fonts"));
    if (options.progress && !options.progress(50))
        return Decoded::cancel();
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

} // namespace

Decoded decodeWmf(QByteArrayView data, const DecodeOptions& options) {
    if (!isWmf(data))
        return Decoded::failure(QStringLiteral("not a Windows metafile"));
    QByteArray svg;
    QSize size;
    {
        const std::lock_guard lock(metafileMutex());
        const WmfReports reports;
        WmfApi w;
        wmfAPI_Options apiOptions{};
        apiOptions.function = wmf_svg_function;
        apiOptions.error_out = reports.stream();
        const unsigned long flags =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_LOG_ERROR | WMF_OPT_NO_DEBUG;
        if (const wmf_error_t created = wmf_api_create(&w.api, flags, &apiOptions);
            created != wmf_E_None)
            return wmfFailure("cannot start the metafile reader", created, reports);
        // libwmf reads from a buffer it does not write to, but asks for a mutable one.
        std::vector<unsigned char> bytes(data.begin(), data.end());
        wmfD_Rect box{};
        wmf_error_t read = wmf_mem_open(w.api, bytes.data(), static_cast<long>(bytes.size()));
        if (read == wmf_E_None)
            read = wmf_scan(w.api, 0, &box);
        if (read != wmf_E_None)
            return wmfFailure("the metafile cannot be read", read, reports);
        // The rectangle the file declares it shows; a plain file that declares none shows what
        // it draws, one unit to the pixel.
        const std::optional<WmfLayout> layout = wmfLayout(data);
        if (layout) {
            const auto fitting = wmfSize(data);
            if (!fitting)
                return Decoded::beyondLimits(std::llround(std::min(layout->width, 1e12)),
                                             std::llround(std::min(layout->height, 1e12)));
            size = *fitting;
            box = {{static_cast<float>(layout->box.left()), static_cast<float>(layout->box.top())},
                   {static_cast<float>(layout->box.right()), static_cast<float>(layout->box.bottom())}};
        } else {
            const double width = std::ceil(box.BR.x - box.TL.x);
            const double height = std::ceil(box.BR.y - box.TL.y);
            if (!(width >= 1 && height >= 1))
                return Decoded::failure(QStringLiteral("the metafile draws nothing"));
            if (!(width <= kMaxSide && height <= kMaxSide))
                return Decoded::beyondLimits(std::llround(std::min(width, 1e12)),
                                             std::llround(std::min(height, 1e12)));
            size = QSize(static_cast<int>(width), static_cast<int>(height));
        }
        if (auto refused = sizeRefusal(size.width(), size.height(), kDrawing, options))
            return *refused;
        wmf_svg_t* device = WMF_SVG_GetData(w.api);
        device->bbox = box;
        device->width = static_cast<unsigned>(size.width());
        device->height = static_cast<unsigned>(size.height());
        device->out = wmf_stream_create(w.api, nullptr);
        const wmf_error_t played = wmf_play(w.api, 0, &box);
        char* text = nullptr;
        unsigned long length = 0;
        wmf_stream_destroy(w.api, device->out, &text, &length);
        if (played != wmf_E_None || !text)
            return wmfFailure("the metafile cannot be drawn", played, reports);
        svg = mendWmfSvg(QByteArray(text, static_cast<qsizetype>(length)));
    }
    return draw(svg, size, options);
}

Decoded decodeEmf(QByteArrayView data, const DecodeOptions& options,
                  std::chrono::milliseconds deadline) {
    const auto size = emfSize(data);
    if (!size)
        return Decoded::failure(QStringLiteral("not an enhanced metafile of a usable size"));
    if (auto refused = sizeRefusal(size->width(), size->height(), kDrawing, options))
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
    return draw(converted.bytes, *size, options);
}

} // namespace imaging
