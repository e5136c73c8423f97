/*
 * Turns a picture by any angle around its centre. A working copy is taken first; whole quarter
 * turns go through QTransform unchanged, and any other angle maps each destination pixel centre
 * back onto the source for remap to sample.
 */
#include "Rotate.h"

#include "Remap.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace imaging {

QImage rotateImage(const QImage& image, double degrees, QColor background) {
    const QImage source = processingCopy(image);
    if (source.isNull())
        return {};
    double turn = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes -90 and then 270.
    if (turn < 0)
        turn += 360;
    if (turn == 0)
        return source.copy();
    if (turn == 90 || turn == 180 || turn == 270)
        return source.transformed(QTransform().rotate(turn));
    const double a = turn * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const int w = source.width(), h = source.height();
    // The canvas is the turned picture's bounding box: 100 x 50 at 30 degrees gives ceil(86.6 +
    // 25) = 112 by ceil(50 + 43.3) = 94; the 1e-9 keeps rounding noise from adding a pixel.
    const QSize size(static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s) - 1e-9)),
                     static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c) - 1e-9)));
    // Each destination pixel centre turned back onto the source.
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    return remap(source, size, background.rgba(), [&](int x, int y, double& sx, double& sy) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        sx = dx * c + dy * s + w / 2.0 - 0.5;
        sy = -dx * s + dy * c + h / 2.0 - 0.5;
    });
}

} // namespace imaging
