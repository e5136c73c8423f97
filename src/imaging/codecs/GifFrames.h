#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

struct GifFileType;

namespace imaging {

// One picture of a GIF as it is shown: the logical screen once the images that make it up are
// drawn, and how long it stays before the next.
struct GifFrame {
    QImage screen;           // ARGB32, the logical screen's size
    int delay = 0;           // hundredths of a second; 0 when the file gives none
    bool seeThrough = false; // some of the screen shows through (see decodeGif)
};

// A GIF read one shown frame after the other, through giflib for its records and the LZW step
// of GifLzw.h for its images. A frame is every image up to the first one with a display
// delay, or to the end of the file: encoders split one picture into several images without
// delay. Each image is disposed of as it says before the next is drawn, across frames too. An
// image without any colour table is black and white. The bytes must outlive the reader.
class GifFrames {
public:
    // `firstOnly`: the first image alone, on the logical screen, as other decoders show a
    // GIF as one picture (see decodeGif); only one frame will be asked for.
    GifFrames(QByteArrayView data, const DecodeOptions& options, bool firstOnly = false);
    ~GifFrames();
    GifFrames(const GifFrames&) = delete;
    GifFrames& operator=(const GifFrames&) = delete;

    // The next frame; nothing at the end of the file, or when the frame cannot be read: then
    // error() says why (empty at a clean end) and every later call gives nothing too.
    std::optional<GifFrame> next();
    const QString& error() const { return error_; }
    bool cancelled() const { return cancelled_; }
    // The frames given so far.
    int count() const { return count_; }

    // The bytes as giflib reads them.
    struct Source {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        std::size_t pos = 0;
    };

private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };
    // Ends the reading with `why`; always nothing, for the caller to return.
    std::nullopt_t stop(const QString& why, bool cancel = false);
    // The previous image, now that another follows, leaves the screen as it said.
    void dispose();
    // Draws the rows of the image just described, whose data starts with its code size at
    // `codeSizeAt`, and reads on past that data; false when they cannot be read.
    bool drawImage(std::size_t codeSizeAt, int transparent, ProgressSteps& progress);

    Source source_;
    DecodeOptions options_;
    bool firstOnly_;
    std::unique_ptr<GifFileType, Closer> gif_;
    QImage screen_;
    int transparent_ = -1, delay_ = 0, disposal_ = 0; // the pending graphic control
    QRect disposed_; // the area of the last image drawn, when it is to be disposed of
    int disposalOfLast_ = 0;
    QImage kept_; // the screen under that area, for disposal 3
    QString error_;
    bool ended_ = false;
    bool cancelled_ = false;
    int count_ = 0;
};

} // namespace imaging
