#pragma once

#include <QImage>

namespace imaging {

// A filter in the frequency domain: each of red, green and blue is taken through a discrete
// Fourier transform, the frequencies whose distance from zero lies outside [lowPercent,
// highPercent] of the highest are removed, and the channel comes back. 0 to 100 keeps every
// frequency, and so the pixels; a low band blurs, a high band keeps the edges. The channels are
// spread over the cores. Null when the picture is null or memory runs out.
QImage frequencyFilter(const QImage& image, int lowPercent, int highPercent);

} // namespace imaging
