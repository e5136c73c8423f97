#pragma once

#include <QImage>

namespace imaging {

// Histogram equalisation, each of red, green and blue on its own: the levels a channel uses
// are spread over 0 to 255 in proportion to how many pixels use them, so that the histogram
// comes out as flat as its levels allow. A channel of one level only stays as it is.
QImage equalize(const QImage& image);

} // namespace imaging
