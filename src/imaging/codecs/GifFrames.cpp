#include "GifFrames.h"

#include "GifCodec.h"
#include "GifLzw.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace imaging {
namespace {

extern "C" int gifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<GifFrames::Source*>(gif->UserData);
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                                    source->size - source->pos);
    std::memcpy(out, source->data + source->pos, count);
    source->pos += count;
    return static_cast<int>(count);
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("error %1").arg(code);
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

// True when giflib refused an image descriptor, read whole from `at` up to `pos`, only for
// its minimum code size above 8: GIF allows up to 11, which the LZW step here decodes. giflib
// has then filled in the image's description, its colour table and the byte after it.
bool wideCodeSize(QByteArrayView data, std::size_t at, std::size_t pos) {
    constexpr std::size_t kDescriptor = 9; // after the separator: place, size and flags
    if (at + kDescriptor > static_cast<std::size_t>(data.size()))
        return false;
    const auto flags = static_cast<std::uint8_t>(data[at + kDescriptor - 1]);
    const std::size_t table = (flags & 0x80) ? std::size_t{3} << ((flags & 0x07) + 1) : 0;
    const std::size_t codeSizeAt = at + kDescriptor + table;
    if (pos != codeSizeAt + 1)
        return false;
    const int codeSize = static_cast<std::uint8_t>(data[codeSizeAt]);
    return codeSize > 8 && codeSize <= 11;
}

} // namespace

void GifFrames::Closer::operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
}

GifFrames::GifFrames(QByteArrayView data, const DecodeOptions& options, bool firstOnly)
    : options_(options), firstOnly_(firstOnly) {
    // giflib looks at "GIF" alone; the version tells a GIF from other bytes that start alike.
    if (!isGif(data)) {
        stop(QStringLiteral("not a GIF picture (no GIF87a or GIF89a signature)"));
        return;
    }
    source_ = {reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<std::size_t>(data.size()), 0};
    int error = 0;
    gif_.reset(DGifOpen(&source_, gifRead, &error));
    if (!gif_) {
        stop(QStringLiteral("cannot read the GIF header: ") + gifError(error));
        return;
    }
    // Every frame is drawn on the logical screen, which is the picture given.
    if (auto refused = sizeRefusal(gif_->SWidth, gif_->SHeight, QImage::Format_ARGB32, options_))
        stop(refused->error);
}

GifFrames::~GifFrames() = default;

std::nullopt_t GifFrames::stop(const QString& why, bool cancel) {
    error_ = why;
    cancelled_ = cancel;
    ended_ = true;
    return std::nullopt;
}

void GifFrames::dispose() {
    if (disposalOfLast_ == 2 && !disposed_.isEmpty()) {
        for (int y = disposed_.top(); y <= disposed_.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(screen_.scanLine(y)) + disposed_.left(),
                        disposed_.width(), QRgb{0});
    } else if (disposalOfLast_ == 3 && !kept_.isNull()) {
        for (int y = 0; y < kept_.height(); ++y)
            std::memcpy(reinterpret_cast<QRgb*>(screen_.scanLine(disposed_.top() + y)) +
                            disposed_.left(),
                        kept_.constScanLine(y), static_cast<std::size_t>(kept_.width()) * 4);
    }
    kept_ = QImage();
}

bool GifFrames::drawImage(std::size_t codeSizeAt, int transparent, ProgressSteps& progress) {
    const GifImageDesc& frame = gif_->Image;
    // Without any colour table, black and white, as the format recommends.
    static const GifColorType kBlackWhite[] = {{0, 0, 0}, {255, 255, 255}};
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif_->SColorMap;
    const bool tabled = map && map->Colors;
    const GifColorType* colours = tabled ? map->Colors : kBlackWhite;
    const int colourCount = tabled ? map->ColorCount : 2;
    const int width = screen_.width(), height = screen_.height();
    GifLzw codes(QByteArrayView(source_.data + codeSizeAt, source_.size - codeSizeAt));
    if (!codes.valid()) {
        stop(QStringLiteral("corrupt picture data: a code size beyond what GIF allows"));
        return false;
    }
    std::vector<std::uint16_t> line(static_cast<std::size_t>(frame.Width));
    // Interlaced images store rows 0, 8, 16...; then 4, 12...; then 2, 6...; then 1, 3...
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    int done = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kStart[pass] : 0;
        const int step = frame.Interlace ? kStep[pass] : 1;
        for (int row = start; row < frame.Height; row += step) {
            if (!progress.report(done++, frame.Height)) {
                stop(QStringLiteral("cancelled"), true);
                return false;
            }
            if (!codes.read(line.data(), line.size())) {
                stop(QStringLiteral("corrupt picture data: the image's codes are damaged or cut"));
                return false;
            }
            const int y = frame.Top + row;
            if (y >= height)
                continue;
            auto* out = reinterpret_cast<QRgb*>(screen_.scanLine(y));
            for (int x = 0; x < frame.Width && frame.Left + x < width; ++x) {
                const int index = line[static_cast<std::size_t>(x)];
                if (index == transparent)
                    continue;
                if (index >= colourCount) {
                    stop(QStringLiteral("a colour index is outside the colour table"));
                    return false;
                }
                const GifColorType& c = colours[index];
                out[frame.Left + x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
    }
    // giflib goes on reading records after the image's data.
    const std::optional<std::size_t> end = codes.end();
    if (!end) {
        stop(QStringLiteral("corrupt picture data: the image's data is cut"));
        return false;
    }
    source_.pos = codeSizeAt + *end;
    return true;
}

std::optional<GifFrame> GifFrames::next() {
    if (ended_)
        return std::nullopt;
    const int width = gif_->SWidth, height = gif_->SHeight;
    GifFrame shown;
    int images = 0;
    ProgressSteps progress(options_.progress);
    // Once an image of this frame is drawn, a file that ends or goes wrong between records (no
    // trailer, bytes after the pictures) still gives the screen as drawn so far, and ends there.
    const auto brokenBetweenRecords = [&]() -> bool {
        error_ = QStringLiteral("corrupt GIF: ") + gifError(gif_->Error);
        ended_ = true;
        return images > 0;
    };
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_.get(), &record) == GIF_ERROR) {
            if (!brokenBetweenRecords())
                return std::nullopt;
            break;
        }
        if (record == TERMINATE_RECORD_TYPE) {
            // Past the first frame, the trailer is the animation's clean end.
            if (images == 0)
                return stop(count_ == 0 ? QStringLiteral("the GIF holds no picture") : QString());
            ended_ = true;
            break;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            bool read = DGifGetExtension(gif_.get(), &code, &block) != GIF_ERROR;
            // What a graphic control extension says of the image that follows it: the index
            // drawn as nothing, the hundredths of a second the screen stays, and how the
            // image's area is left (2: back to nothing; 3: to what it was).
            if (read && code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                transparent_ = (block[1] & 0x01) ? block[4] : -1;
                delay_ = block[2] | (block[3] << 8);
                disposal_ = (block[1] >> 2) & 0x07;
            }
            while (read && block)
                read = DGifGetExtensionNext(gif_.get(), &block) != GIF_ERROR;
            if (!read) {
                if (!brokenBetweenRecords())
                    return std::nullopt;
                break;
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        const std::size_t descriptorAt = source_.pos;
        if (DGifGetImageDesc(gif_.get()) == GIF_ERROR &&
            !wideCodeSize(QByteArrayView(source_.data, source_.size), descriptorAt, source_.pos)) {
            if (!brokenBetweenRecords())
                return std::nullopt;
            break;
        }
        const GifImageDesc& frame = gif_->Image;
        if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
            !sizeAllowed(frame.Width, frame.Height))
            return stop(count_ == 0
                            ? QStringLiteral("the first frame has an impossible size")
                            : QStringLiteral("frame %1 has an impossible size").arg(count_ + 1));
        // giflib has just read the image's code size, the last byte it took. A cut GIF is
        // refused anyway, so an image that the rest of the file cannot fill is refused before
        // the screen is allocated.
        const std::size_t codeSizeAt = source_.pos - 1;
        const int codeSize = source_.data[codeSizeAt];
        if (static_cast<std::int64_t>(source_.size - source_.pos) <
            leastCodeBytes(std::int64_t{frame.Width} * frame.Height, codeSize))
            return stop(
                QStringLiteral("the file is too short for its %1 frame of %2 x %3")
                    .arg(count_ == 0 ? QStringLiteral("first") : QString::number(count_ + 1))
                    .arg(frame.Width)
                    .arg(frame.Height));

        if (screen_.isNull()) {
            screen_ = QImage(width, height, QImage::Format_ARGB32);
            if (screen_.isNull())
                return stop(QStringLiteral("not enough memory for the picture"));
            screen_.fill(Qt::transparent);
        }
        dispose();
        const QRect area = QRect(frame.Left, frame.Top, frame.Width, frame.Height) & screen_.rect();
        const bool last = delay_ > 0 || firstOnly_;
        if (!firstOnly_ && disposal_ == 3 && !area.isEmpty()) {
            // The screen under the image, kept to be put back: it counts against the budget.
            if (auto refused =
                    sizeRefusal(width, height, QImage::Format_ARGB32, options_,
                                pictureBytes(area.width(), area.height(), QImage::Format_ARGB32)))
                return stop(refused->error);
            kept_ = screen_.copy(area);
            if (kept_.isNull())
                return stop(QStringLiteral("not enough memory for the picture"));
        }
        if (!drawImage(codeSizeAt, transparent_, progress))
            return std::nullopt;
        if (++images == 1)
            shown.seeThrough = transparent_ >= 0 || frame.Left > 0 || frame.Top > 0 ||
                               frame.Left + frame.Width < width ||
                               frame.Top + frame.Height < height;
        shown.delay = delay_;
        disposalOfLast_ = disposal_;
        disposed_ = area;
        transparent_ = -1;
        delay_ = 0;
        disposal_ = 0;
        if (last)
            break;
    }
    progress.report(1, 1);
    // One image is see-through where it says so; after several, where the screen is.
    if (images > 1)
        shown.seeThrough = !everyPixelOpaque(screen_);
    // A reader of the first frame alone hands its screen over rather than share it.
    shown.screen = firstOnly_ ? std::move(screen_) : screen_;
    if (firstOnly_)
        ended_ = true;
    ++count_;
    return shown;
}

} // namespace imaging
