#include "MetafileCodec.h"

#include "../Limits.h"
#include "MetafileSize.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>
#include <mutex>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace imaging {
namespace {

// Neither library says it may run on two threads at once.
std::mutex& metafileMutex() {
    static std::mutex mutex;
    return mutex;
}

Decoded draw(const QByteArray& svg, QSize size, const DecodeOptions& options) {
    if (!sizeAllowed(size.width(), size.height()))
        return Decoded::beyondLimits(size.width(), size.height());
    if (!QGuiApplication::instance())
        return Decoded::failure(QStringLiteral("drawing a metafile needs the application's fonts"));
    if (options.progress && !options.progress(50))
        return Decoded::cancel();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return Decoded::failure(QStringLiteral("the drawing could not be converted"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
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

} // namespace

Decoded decodeWmf(QByteArrayView data, const DecodeOptions& options) {
    if (!isWmf(data))
        return Decoded::failure(QStringLiteral("not a Windows metafile"));
    QByteArray svg;
    QSize size;
    {
        const std::lock_guard lock(metafileMutex());
        WmfApi w;
        wmfAPI_Options apiOptions{};
        apiOptions.function = wmf_svg_function;
        const unsigned long flags =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&w.api, flags, &apiOptions) != wmf_E_None)
            return Decoded::failure(QStringLiteral("cannot start the metafile reader"));
        // libwmf reads from a buffer it does not write to, but asks for a mutable one.
        std::vector<unsigned char> bytes(data.begin(), data.end());
        wmfD_Rect box{};
        if (wmf_mem_open(w.api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None ||
            wmf_scan(w.api, 0, &box) != wmf_E_None)
            return Decoded::failure(QStringLiteral("the metafile is damaged"));
        unsigned int width = 0, height = 0;
        if (wmf_display_size(w.api, &width, &height, 96, 96) != wmf_E_None)
            return Decoded::failure(QStringLiteral("the metafile states no size"));
        size = wmfSize(data).value_or(QSize(static_cast<int>(width), static_cast<int>(height)));
        if (!sizeAllowed(size.width(), size.height()))
            return Decoded::beyondLimits(size.width(), size.height());
        // A placeable file states the rectangle it shows; libwmf's scan gives only the extent of
        // what is drawn, which would stretch a drawing that leaves margins.
        if (const auto frame = wmfFrame(data))
            box = {{static_cast<float>(frame->left()), static_cast<float>(frame->top())},
                   {static_cast<float>(frame->right() + 1), static_cast<float>(frame->bottom() + 1)}};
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
            return Decoded::failure(QStringLiteral("the metafile is damaged"));
        svg = QByteArray(text, static_cast<qsizetype>(length));
    }
    return draw(svg, size, options);
}

Decoded decodeEmf(QByteArrayView data, const DecodeOptions& options) {
    const auto size = emfSize(data);
    if (!size)
        return Decoded::failure(QStringLiteral("not an enhanced metafile of a usable size"));
    QByteArray svg;
    {
        const std::lock_guard lock(metafileMutex());
        generatorOptions generator{};
        char nameSpace[] = "";
        generator.nameSpace = nameSpace;
        generator.svgDelimiter = true;
        generator.emfplus = true;
        std::vector<char> bytes(data.begin(), data.end());
        char* text = nullptr;
        size_t length = 0;
        const int ok = emf2svg(bytes.data(), bytes.size(), &text, &length, &generator);
        if (text)
            svg = QByteArray(text, static_cast<qsizetype>(length));
        std::free(text);
        if (!ok || svg.isEmpty())
            return Decoded::failure(QStringLiteral("the metafile is damaged"));
    }
    return draw(svg, *size, options);
}

} // namespace imaging
