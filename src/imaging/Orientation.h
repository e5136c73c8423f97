#pragma once

#include <QImage>
#include <QSize>

namespace imaging {

// Orientation values as TIFF and EXIF define them: which visual sides the stored row 0 and
// column 0 stand for. 1 top-left (as stored), 2 top-right (mirror horizontally), 3 bottom-right
// (rotate 180), 4 bottom-left (mirror vertically), 5 left-top (transpose), 6 right-top (rotate
// 90 clockwise), 7 right-bottom (transverse), 8 left-bottom (rotate 90 counter-clockwise).
// Any other value is taken as 1.

// True for the values that swap width and height.
constexpr bool orientationSwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

// The size of a stored raster of `stored` size once shown upright.
QSize uprightSize(QSize stored, int orientation);

// The stored raster turned upright, in its own format (1-bit pictures stay 1-bit, colour
// tables are kept). Mirroring alone works in place when `stored` is not shared; the other
// turns need a second picture. A null picture when memory runs out.
QImage upright(QImage stored, int orientation);

} // namespace imaging
