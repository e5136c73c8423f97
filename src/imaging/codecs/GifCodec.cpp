/*
 * Tells a GIF by its versioned signature and decodes its first image alone, through GifFrames
 * asked for a single frame.
 */
#include "GifCodec.h"

#include "GifFrames.h"

namespace imaging {

bool isGif(QByteArrayView data) {
    return data.startsWith(QByteArrayView("GIF87a")) || data.startsWith(QByteArrayView("GIF89a"));
}

Decoded decodeGif(QByteArrayView data, const DecodeOptions& options) {
    GifFrames frames(data, options, /*firstOnly=*/true);
    std::optional<GifFrame> first = frames.next();
    if (!first)
        return frames.cancelled() ? Decoded::cancel() : Decoded::failure(frames.error());
    QImage image = std::move(first->screen);
    // An opaque first image covering the whole screen keeps its pixels, only relabelled as having
    // no alpha.
    if (!first->seeThrough)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return {image, {}, false};
}

} // namespace imaging
