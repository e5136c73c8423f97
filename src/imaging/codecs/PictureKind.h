#pragma once

#include <QImage>

namespace imaging {

// How a writer should store a picture: the smallest layout that keeps every pixel.
enum class PictureKind {
    BlackWhite,  // 1 bit per pixel, black and white only
    Grey,        // 8-bit grey levels
    Palette,     // up to 256 colours from a table
    Colour,      // RGB
    ColourAlpha, // RGB with transparency
};

PictureKind pictureKind(const QImage& image);

// True for a colour table of exactly black and white, in either order.
bool isBlackWhiteTable(const QList<QRgb>& table);

// A 1-bit picture whose index 0 is black and index 1 white (the order PCX, TIFF and BMP
// readers expect). Only meaningful for a BlackWhite picture.
QImage toBlackWhite(const QImage& image);

// An 8-bit palette picture: the picture itself for a palette picture, a grey ramp for grey.
QImage toPalette8(const QImage& image);

} // namespace imaging
