#include "GifCodec.h"

#include "../Limits.h"

#include <gif_lib.h>

#include <QRect>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace imaging {
namespace {

struct MemorySource {
    const GifByteType* data;
    std::size_t size;
    std::size_t pos;
};

extern "C" int gifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<MemorySource*>(gif->UserData);
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                                    source->size - source->pos);
    std::memcpy(out, source->data + source->pos, count);
    source->pos += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(code);
}

// What a graphic control extension says of the image that follows it.
struct Control {
    int transparent = -1; // the index drawn as nothing, or -1
    int delay = 0;        // hundredths of a second to show the screen before the next image
    int disposal = 0;     // 2: the image's area goes back to the background; 3: to what it was
};

Control controlOf(const GifByteType* block) {
    Control c;
    if (!block || block[0] < 4)
        return c;
    if (block[1] & 0x01)
        c.transparent = block[4];
    c.delay = block[2] | (block[3] << 8);
    c.disposal = (block[1] >> 2) & 0x07;
    return c;
}

bool everyPixelOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// The fewest bytes of codes that can fill a frame of `pixels` pixels: one LZW code stands for
// at most 4096 pixels (the longest string a table of 4096 entries holds), and codes start one
// bit wider than the frame's code size and only grow.
std::int64_t leastCodeBytes(std::int64_t pixels, int codeSize) {
    const std::int64_t codes = (pixels + 4095) / 4096;
    return (codes * (codeSize + 1) + 7) / 8;
}

} // namespace

bool isGif(QByteArrayView data) {
    return data.startsWith(QByteArrayView("GIF87a")) || data.startsWith(QByteArrayView("GIF89a"));
}

Decoded decodeGif(QByteArrayView data, const DecodeOptions& options) {
    // giflib looks at "GIF" alone; the version tells a GIF from other bytes that start alike.
    if (!isGif(data))
        return Decoded::failure(QStringLiteral("not a GIF picture (no GIF87a or GIF89a signature)"));
    MemorySource source{reinterpret_cast<const GifByteType*>(data.data()),
                        static_cast<std::size_t>(data.size()), 0};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, gifRead, &error));
    if (!gif)
        return Decoded::failure(QStringLiteral("cannot read the GIF header: ") + gifError(error));
    // The first frame is drawn on the logical screen, which is the picture returned.
    const int width = gif->SWidth, height = gif->SHeight;
    if (auto refused = sizeRefusal(width, height, QImage::Format_ARGB32, options))
        return *refused;

    // The first frame is every image up to the first one shown for some time (a graphic
    // control extension with a delay), or to the end: encoders split a picture into several
    // images without delay, for more colours than one table holds or to update parts of it.
    // Between them, each image's disposal applies before the next is drawn.
    QImage image;
    bool seeThrough = false;
    Control control;
    QRect disposed;   // the area of the last image drawn, when it is to be disposed of
    int disposal = 0; // how, when another image follows
    QImage kept;      // the screen under that area, for disposal 3
    int images = 0;
    ProgressSteps progress(options.progress);
    // Once an image is drawn, a file that ends or goes wrong between records (no trailer,
    // bytes after the pictures) still gives the screen as drawn so far.
    const auto failedBetweenRecords = [&]() -> std::optional<Decoded> {
        if (images > 0)
            return std::nullopt;
        return Decoded::failure(QStringLiteral("corrupt GIF: ") + gifError(gif->Error));
    };
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            if (auto failed = failedBetweenRecords())
                return *failed;
            break;
        }
        if (record == TERMINATE_RECORD_TYPE) {
            if (images == 0)
                return Decoded::failure(QStringLiteral("the GIF holds no picture"));
            break;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            bool read = DGifGetExtension(gif.get(), &code, &block) != GIF_ERROR;
            if (read && code == GRAPHICS_EXT_FUNC_CODE)
                control = controlOf(block);
            while (read && block)
                read = DGifGetExtensionNext(gif.get(), &block) != GIF_ERROR;
            if (!read) {
                if (auto failed = failedBetweenRecords())
                    return *failed;
                break;
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            if (auto failed = failedBetweenRecords())
                return *failed;
            break;
        }
        const GifImageDesc& frame = gif->Image;
        const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!map || !map->Colors)
            return Decoded::failure(QStringLiteral("the GIF has no colour table"));
        if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
            !sizeAllowed(frame.Width, frame.Height))
            return Decoded::failure(QStringLiteral("the first frame has an impossible size"));
        // giflib has just read the image's code size, the last byte it took. A cut GIF is
        // refused anyway, so an image that the rest of the file cannot fill is refused before
        // the screen is allocated.
        const int codeSize = source.data[source.pos - 1];
        if (static_cast<std::int64_t>(source.size - source.pos) <
            leastCodeBytes(std::int64_t{frame.Width} * frame.Height, codeSize))
            return Decoded::failure(
                QStringLiteral("the file is too short for its first frame of %1 x %2")
                    .arg(frame.Width)
                    .arg(frame.Height));

        if (image.isNull()) {
            image = QImage(width, height, QImage::Format_ARGB32);
            if (image.isNull())
                return Decoded::failure(QStringLiteral("not enough memory for the picture"));
            image.fill(Qt::transparent);
        }
        // The previous image, now that another follows, leaves the screen as it said.
        if (disposal == 2 && !disposed.isEmpty()) {
            for (int y = disposed.top(); y <= disposed.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + disposed.left(),
                            disposed.width(), QRgb{0});
        } else if (disposal == 3 && !kept.isNull()) {
            for (int y = 0; y < kept.height(); ++y)
                std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(disposed.top() + y)) +
                                disposed.left(),
                            kept.constScanLine(y), static_cast<std::size_t>(kept.width()) * 4);
        }
        kept = QImage();
        const QRect area = QRect(frame.Left, frame.Top, frame.Width, frame.Height) & image.rect();
        const bool last = control.delay > 0;
        if (!last && control.disposal == 3 && !area.isEmpty()) {
            // The screen under the image, kept to be put back: it counts against the budget.
            if (auto refused =
                    sizeRefusal(width, height, QImage::Format_ARGB32, options,
                                pictureBytes(area.width(), area.height(), QImage::Format_ARGB32)))
                return *refused;
            kept = image.copy(area);
            if (kept.isNull())
                return Decoded::failure(QStringLiteral("not enough memory for the picture"));
        }

        std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
        // Interlaced images store rows 0, 8, 16...; then 4, 12...; then 2, 6...; then 1, 3...
        static constexpr int kStart[] = {0, 4, 2, 1};
        static constexpr int kStep[] = {8, 8, 4, 2};
        const int passes = frame.Interlace ? 4 : 1;
        const int transparent = control.transparent;
        int done = 0;
        for (int pass = 0; pass < passes; ++pass) {
            const int start = frame.Interlace ? kStart[pass] : 0;
            const int step = frame.Interlace ? kStep[pass] : 1;
            for (int row = start; row < frame.Height; row += step) {
                if (!progress.report(done++, frame.Height))
                    return Decoded::cancel();
                if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
                    return Decoded::failure(QStringLiteral("corrupt picture data: ") +
                                            gifError(gif->Error));
                const int y = frame.Top + row;
                if (y >= height)
                    continue;
                auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
                    const int index = line[static_cast<std::size_t>(x)];
                    if (index == transparent)
                        continue;
                    if (index >= map->ColorCount)
                        return Decoded::failure(
                            QStringLiteral("a colour index is outside the colour table"));
                    const GifColorType& c = map->Colors[index];
                    out[frame.Left + x] = qRgb(c.Red, c.Green, c.Blue);
                }
            }
        }
        if (++images == 1)
            seeThrough = transparent >= 0 || frame.Left > 0 || frame.Top > 0 ||
                         frame.Left + frame.Width < width || frame.Top + frame.Height < height;
        if (last)
            break;
        disposal = control.disposal;
        disposed = area;
        control = Control{};
    }
    progress.report(1, 1);
    // One image is see-through where it says so; after several, where the screen is.
    if (images > 1)
        seeThrough = !everyPixelOpaque(image);
    if (!seeThrough)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return {image, {}, false};
}

} // namespace imaging
