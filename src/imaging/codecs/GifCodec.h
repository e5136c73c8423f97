#pragma once

#include "Decoding.h"

#include <QByteArrayView>

namespace imaging {

// GIF through giflib: the first frame on the logical screen (transparent where no image covers
// it or an image uses its transparent index). The first frame is every image up to the first
// one with a display delay, or to the end, each disposed of as it says before the next.
Decoded decodeGif(QByteArrayView data, const DecodeOptions& options);

// True when the bytes start with a GIF signature of a known version (87a or 89a).
bool isGif(QByteArrayView data);

} // namespace imaging
