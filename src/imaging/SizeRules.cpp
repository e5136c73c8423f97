/*
 * Computes the sizes the resampler is asked for, in 64-bit integers, so that the product of a side
 * and a requested size cannot overflow before it is clamped back into an int.
 */
#include "SizeRules.h"

#include <algorithm>

namespace imaging {

QSize followRatio(QSize picture, int width, int height) {
    const bool followWidth = width < 1, followHeight = height < 1;
    if ((followWidth && followHeight) || picture.isEmpty())
        return picture;
    const long long w = picture.width(), h = picture.height();
    if (followWidth)
        return {static_cast<int>(std::clamp<long long>(height * w / h, 1, INT32_MAX)), height};
    if (followHeight)
        return {width, static_cast<int>(std::clamp<long long>(width * h / w, 1, INT32_MAX))};
    return {width, height};
}

long long roundHalfEven(long long n, long long d) {
    const long long q = n / d, r = n % d;
    // Round up past the half, or at exactly half when q is odd: 27 / 6 has q 4, r 3 and stays 4;
    // 33 / 6 has q 5, r 3 and becomes 6.
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        return q + 1;
    return q;
}

QSize shapeSize(QSize picture, Shape shape) {
    const long long h = picture.height();
    // A picture under 5 pixels high would get no width at all: it gets one unit of the shape.
    const long long width = shape == Shape::Wide16x9 ? std::max(roundHalfEven(h, 9), 1LL) * 16
                                                     : std::max(roundHalfEven(h, 3), 1LL) * 4;
    return {static_cast<int>(std::min<long long>(width, INT32_MAX)), picture.height()};
}

} // namespace imaging
