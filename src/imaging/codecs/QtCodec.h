#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

namespace imaging {

// BMP (with its RLE and bit-field variants), ICO, CUR and the portable maps, through Qt's
// own readers. `format` is Qt's name: "bmp", "ico", "cur", "pbm", "pgm" or "ppm". For icons
// and cursors the largest picture of the file is shown.
Decoded decodeWithQt(QByteArrayView data, const char* format, const DecodeOptions& options);

// Writes through Qt's writer of `format` ("bmp", "pbm", "pgm", "ppm").
QString encodeWithQt(const QImage& image, const char* format, QIODevice& out);

} // namespace imaging
