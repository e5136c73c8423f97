#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

namespace imaging {

// A picture through Qt's own reader of `format` (Qt's name: "bmp", "pbm", "pgm", "ppm"...),
// for the layouts no decoder of ours reads (today the portable maps' plain layouts).
Decoded decodeWithQt(QByteArrayView data, const char* format, const DecodeOptions& options);

// Writes through Qt's writer of `format` ("bmp", "pbm", "pgm", "ppm").
QString encodeWithQt(const QImage& image, const char* format, QIODevice& out);

} // namespace imaging
