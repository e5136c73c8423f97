#pragma once

#include <QSize>

namespace imaging {

// The sizes the callers ask of the resampler, in one place.

// The size of a picture of `picture` pixels asked to become `width` x `height`, where a side
// below 1 (the callers pass -1) follows the other through the picture's own ratio, in integers
// and truncated: 1600 x 1200 to width -1 and height 100 gives 133 x 100. Both below 1 leave the
// picture's size. A side that the truncation would make 0 is 1, the least a picture can have.
QSize followRatio(QSize picture, int width, int height);

// The fixed shapes: the height is kept and the width becomes Round(H / 9) x 16 (16:9) or
// Round(H / 3) x 4 (4:3), the quotient rounded to the nearest whole number, halves to even
// (at least 1, so that a picture under 5 pixels high still gets a width).
enum class Shape { Wide16x9, Classic4x3 };
QSize shapeSize(QSize picture, Shape shape);

// n / d rounded to the nearest whole number, halves to even (d > 0, n >= 0).
long long roundHalfEven(long long n, long long d);

} // namespace imaging
