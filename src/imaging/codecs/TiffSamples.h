#pragma once

#include "Decoding.h"

#include <QImage>

#include <tiffio.h>

#include <cstdint>
#include <optional>

namespace imaging {

// RGB pages whose samples are read here instead of through libtiff's RGBA interface: that one
// brings 16-bit samples to 8 bits and multiplies colour by an unassociated alpha at 8 bits,
// both of which lose a level or two. Here every 8-bit level is the nearest one to the sample,
// and the picture keeps an unmultiplied alpha.
struct TiffRgbLayout {
    int bits = 8;    // 8 or 16
    int samples = 3; // samples per pixel: 3, or 4 with alpha
    bool alpha = false;
    bool associated = false; // the colour samples are multiplied by the alpha
    bool tiled = false;

    QImage::Format format() const { return alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32; }
};

// The layout when the page is chunky RGB of 8 or 16 bits with at most an alpha sample.
std::optional<TiffRgbLayout> tiffRgbLayout(TIFF* tif);

// The bytes the reading needs besides the picture: one band of strips or tiles.
std::int64_t tiffRgbBufferBytes(TIFF* tif, const TiffRgbLayout& layout);

enum class TiffReadOutcome { Done, Failed, Cancelled };

// Fills `image` (of the page's stored size, in layout.format()) with the stored rows, in their
// stored order, one band of strips or tiles at a time.
TiffReadOutcome readTiffRgb(TIFF* tif, const TiffRgbLayout& layout, QImage& image,
                            ProgressSteps& progress);

} // namespace imaging
