#include "GifCodec.h"

#include "../Limits.h"

#include <gif_lib.h>

#include <cstring>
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

// The transparent index of a graphic control extension, or -1.
int transparentIndex(const GifByteType* block) {
    if (block && block[0] >= 4 && (block[1] & 0x01))
        return block[4];
    return -1;
}

// The fewest bytes of codes that can fill a frame of `pixels` pixels: one LZW code stands for
// at most 4096 pixels (the longest string a table of 4096 entries holds), and codes start one
// bit wider than the frame's code size and only grow.
std::int64_t leastCodeBytes(std::int64_t pixels, int codeSize) {
    const std::int64_t codes = (pixels + 4095) / 4096;
    return (codes * (codeSize + 1) + 7) / 8;
}

} // namespace

Decoded decodeGif(QByteArrayView data, const DecodeOptions& options) {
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

    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return Decoded::failure(QStringLiteral("corrupt GIF: ") + gifError(gif->Error));
        if (record == TERMINATE_RECORD_TYPE)
            return Decoded::failure(QStringLiteral("the GIF holds no picture"));
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return Decoded::failure(QStringLiteral("corrupt GIF: ") + gifError(gif->Error));
            if (code == GRAPHICS_EXT_FUNC_CODE)
                transparent = transparentIndex(block);
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return Decoded::failure(QStringLiteral("corrupt GIF: ") + gifError(gif->Error));
            continue;
        }
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        return Decoded::failure(QStringLiteral("corrupt GIF: ") + gifError(gif->Error));
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || !map->Colors)
        return Decoded::failure(QStringLiteral("the GIF has no colour table"));
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
        !sizeAllowed(frame.Width, frame.Height))
        return Decoded::failure(QStringLiteral("the first frame has an impossible size"));
    // giflib has just read the frame's code size, the last byte it took. A cut GIF is refused
    // anyway, so a frame that the rest of the file cannot fill is refused before the screen is
    // allocated.
    const int codeSize = source.data[source.pos - 1];
    if (static_cast<std::int64_t>(source.size - source.pos) <
        leastCodeBytes(std::int64_t{frame.Width} * frame.Height, codeSize))
        return Decoded::failure(
            QStringLiteral("the file is too short for its first frame of %1 x %2")
                .arg(frame.Width)
                .arg(frame.Height));

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return Decoded::failure(QStringLiteral("not enough memory for the picture"));
    image.fill(Qt::transparent);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    // Interlaced frames store rows 0, 8, 16...; then 4, 12...; then 2, 6...; then 1, 3...
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    ProgressSteps progress(options.progress);
    int done = 0;
    bool seeThrough = transparent >= 0 || frame.Left > 0 || frame.Top > 0 ||
                      frame.Left + frame.Width < width || frame.Top + frame.Height < height;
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
                    return Decoded::failure(QStringLiteral("a colour index is outside the colour table"));
                const GifColorType& c = map->Colors[index];
                out[frame.Left + x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
    }
    progress.report(1, 1);
    if (!seeThrough)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return {image, {}, false};
}

} // namespace imaging
