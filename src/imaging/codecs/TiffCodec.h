#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

namespace imaging {

// TIFF through libtiff: the first page, strips or tiles, any photometric interpretation,
// depth and compression that libtiff decodes. Bilevel pages come back as 1-bit pictures and
// grey pages as grey pictures, so that saving them again keeps their kind.
Decoded decodeTiff(QByteArrayView data, const DecodeOptions& options);

// The number of pages (directories) of a TIFF file's bytes; 0 when they are not a TIFF.
int tiffPageCount(QByteArrayView data);

enum class TiffCompression { None, Ccitt, PackBits };

// Writes `image`. CCITT modified Huffman applies to 1-bit black and white pictures only; any
// other picture is then written uncompressed. Returns an empty text on success.
QString encodeTiff(const QImage& image, TiffCompression compression, QIODevice& out,
                   const ProgressCallback& progress = {});

} // namespace imaging
