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
// tables are kept). Mirroring works in place when `stored` is not shared; the turns that swap
// the sides need a second picture. A null picture when memory runs out.
QImage upright(QImage stored, int orientation);

// The upright picture of a raster that a decoder delivers row by row, filled as the rows come,
// so that a picture stored sideways never exists twice. Rows that stay rows (orientations 1 to
// 4) are written straight into the picture. The others go to a band of rows that is written as
// columns once complete: each line of the picture then takes a run of `band` pixels at a time
// rather than one, which keeps the turn cache-friendly.
class UprightRows {
public:
    // `format` holds 1, 8, 16, 24, 32 or 64 bits a pixel, as the decoders' pictures do.
    UprightRows(QSize stored, QImage::Format format, int orientation, int band = 16);

    // True when memory ran out.
    bool isNull() const { return picture_.isNull() || (swaps() && band_.isNull()); }
    // The picture being filled, for its colour table.
    QImage& picture() { return picture_; }
    int band() const { return bandRows_; }

    // Where the decoder writes stored row `y`. Rows come in order, and the rows of a band (from
    // a multiple of band() to the next) are reported written before the next band is asked for.
    uchar* row(int y);
    // Rows before `end` are written: the rows of each complete band, and of the last one once
    // the picture's last row is written, go to their place.
    void written(int end);
    // The picture, once every row is written.
    QImage take() { return std::move(picture_); }

private:
    bool swaps() const { return orientationSwapsSides(orientation_); }

    QImage picture_;
    QImage band_;
    QSize stored_;
    int orientation_;
    int bandRows_;
    int placed_ = 0;
};

} // namespace imaging
