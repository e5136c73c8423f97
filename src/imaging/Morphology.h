#pragma once

#include <QImage>

namespace imaging {

enum class Morphology {
    Erode = 0,  // each channel the darkest of its neighbourhood
    Dilate = 1, // the brightest
    Open = 2,   // erode, then dilate: small bright details go
    Close = 3,  // dilate, then erode: small dark details go
};

// The morphological filter over a square of (2 radius + 1) pixels a side, clipped at the
// picture's edges; radius 0 gives the same pixels. Rows are spread over the cores.
QImage morphology(const QImage& image, Morphology operation, int radius);

} // namespace imaging
