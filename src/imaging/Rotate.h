#pragma once

#include <QColor>
#include <QImage>

namespace imaging {

// The picture turned clockwise by `degrees` around its centre, on a canvas that holds all of
// it; the corners the turn uncovers take `background`. Quarter turns (360 included) move the
// pixels exactly; other angles sample bilinearly. Rows are spread over the cores.
QImage rotateImage(const QImage& image, double degrees, QColor background = Qt::black);

} // namespace imaging
