#pragma once

#include "Decoding.h"

#include <QByteArrayView>

namespace imaging {

// GIF through giflib: the first frame, placed on the logical screen (transparent where the
// frame does not cover it or uses its transparent index).
Decoded decodeGif(QByteArrayView data, const DecodeOptions& options);

} // namespace imaging
