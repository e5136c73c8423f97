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
// other picture is then written uncompressed. With `metadata` (the start of a TIFF file whose
// first directory holds metadata tags), the file starts with it and that directory's tags
// join the picture's: `out` must then be readable too. Returns an empty text on success.
QString encodeTiff(const QImage& image, TiffCompression compression, QIODevice& out,
                   const ProgressCallback& progress = {}, QByteArrayView metadata = {});

} // namespace imaging
