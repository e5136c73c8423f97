#pragma once

#include "Decoding.h"

#include <QByteArrayView>

namespace imaging {

// GIF: its first image alone on the logical screen (transparent where the image does not cover
// it or uses its transparent index), as other decoders show it; later images, even without a
// delay, belong to the animation (GifFrames).
Decoded decodeGif(QByteArrayView data, const DecodeOptions& options);

// True when the bytes start with a GIF signature of a known version (87a or 89a).
bool isGif(QByteArrayView data);

} // namespace imaging
