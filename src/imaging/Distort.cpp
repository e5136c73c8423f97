#include "Distort.h"

#include "Remap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imaging {

QImage lens(const QImage& image, int radiusPercent, double refraction) {
    const double cx = (image.width() - 1) / 2.0, cy = (image.height() - 1) / 2.0;
    const double radius =
        std::min(image.width(), image.height()) / 2.0 * std::clamp(radiusPercent, 0, 100) / 100.0;
    const double power = std::max(1.0, refraction) - 1;
    return remap(image, image.size(), 0, [&](int x, int y, double& sx, double& sy) {
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        if (d >= radius || d == 0 || power == 0)
            return;
        // A point at distance d shows the one at d (d / radius)^power: the middle is enlarged.
        const double k = std::pow(d / radius, power);
        sx = cx + dx * k;
        sy = cy + dy * k;
    });
}

QImage wave(const QImage& image, double amplitude, double wavelength, int phaseDegrees) {
    const double step = 2 * std::numbers::pi / std::max(1.0, wavelength);
    const double phase = phaseDegrees * std::numbers::pi / 180;
    const int w = image.width(), h = image.height();
    return remap(image, image.size(), 0, [&](int x, int y, double& sx, double& sy) {
        if (amplitude == 0)
            return;
        // Clamped inside: the edges repeat instead of leaving black bands.
        sx = std::clamp(x + amplitude * std::sin(y * step + phase), 0.0, w - 1.0);
        sy = std::clamp(y + amplitude * std::sin(x * step + phase), 0.0, h - 1.0);
    });
}

} // namespace imaging
