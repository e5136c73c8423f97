#pragma once

#include <QImage>

#include <array>

namespace imaging {

// A 3 x 3 filter of the user's: each channel becomes the sum of its neighbours times the
// kernel (row by row, the pixel itself in the middle), divided by `divisor` (0 counts as 1),
// plus `bias`, kept within 0 to 255. Pixels past the edges repeat the edge. Rows are spread
// over the cores.
QImage convolve3x3(const QImage& image, const std::array<int, 9>& kernel, int divisor, int bias);

} // namespace imaging
