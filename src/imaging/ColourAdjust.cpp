/*
 * Changes brightness, contrast, per-channel levels, and hue, saturation, value or lightness, each
 * pixel on its own with alpha kept. The first two go through one 256-entry table per channel,
 * built once per call. The HSV and HSL changes convert each pixel to a hue sector and a chroma,
 * move them, and rebuild red, green and blue.
 */
#include "ColourAdjust.h"

#include "PixelBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace imaging {

namespace {

using Table = std::array<std::uint8_t, 256>;

std::uint8_t clamp8(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

QImage throughTables(const QImage& image, const Table& r, const Table& g, const Table& b) {
    return mapPixels(
        image, [&](QRgb p) { return qRgba(r[qRed(p)], g[qGreen(p)], b[qBlue(p)], qAlpha(p)); });
}

// A share of the way from `v` (0 to 1) to 1 (positive `percent`) or to 0 (negative).
double towardEnd(double v, int percent) {
    // Percent is clamped, so the result stays within 0 to 1: v 0.4 at 50 gives 0.7, and at -50
    // gives 0.2.
    const double t = std::clamp(percent, -100, 100) / 100.0;
    return t >= 0 ? v + (1 - v) * t : v + v * t;
}

double turned(double hue, int degrees) { // hue in [0, 6)
    // fmod keeps the sign of a negative sum, so it is brought back into range: hue 0.2 turned by
    // -30 degrees gives -0.3, then 5.7.
    double h = std::fmod(hue + degrees / 60.0, 6.0);
    return h < 0 ? h + 6 : h;
}

struct Rgb {
    double r, g, b;
};

// Red, green and blue in [0, 1] from a hue sector in [0, 6), the chroma and the smallest channel.
Rgb fromHue(double h, double chroma, double low) {
    // x is the middle channel's height above the smallest: in sector 0 at h 0.5, x is chroma / 2.
    const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    Rgb c{};
    switch (static_cast<int>(h) % 6) {
    case 0:
        c = {chroma, x, 0};
        break;
    case 1:
        c = {x, chroma, 0};
        break;
    case 2:
        c = {0, chroma, x};
        break;
    case 3:
        c = {0, x, chroma};
        break;
    case 4:
        c = {x, 0, chroma};
        break;
    default:
        c = {chroma, 0, x};
        break;
    }
    return {c.r + low, c.g + low, c.b + low};
}

// The hue sector in [0, 6) of a colour, its largest channel and its chroma.
double hueOf(const Rgb& c, double high, double chroma) {
    // A grey has no hue and takes 0, so a grey whose saturation is then raised turns toward red
    // before any hue turn.
    if (chroma <= 0)
        return 0;
    double h;
    if (high == c.r)
        h = std::fmod((c.g - c.b) / chroma, 6.0);
    else if (high == c.g)
        h = (c.b - c.r) / chroma + 2;
    else
        h = (c.r - c.g) / chroma + 4;
    return h < 0 ? h + 6 : h;
}

template <class Change> QImage perColour(const QImage& image, Change change) {
    return mapPixels(image, [&](QRgb p) {
        const Rgb c = change(Rgb{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0});
        return qRgba(clamp8(c.r * 255), clamp8(c.g * 255), clamp8(c.b * 255), qAlpha(p));
    });
}

} // namespace

QImage brightnessContrast(const QImage& image, int brightness, int contrast) {
    // The slope runs from 0 to a vertical step through tan, 1 at contrast 0.
    const double slope =
        std::tan((std::clamp(contrast, -100, 99) + 100) * std::numbers::pi / 400.0);
    // Contrast stops at 99, where tan is about 127, since 100 would reach tan of 90 degrees.
    const double shift = std::clamp(brightness, -100, 100) * 255 / 100.0;
    Table t{};
    // E.g. level 200 with contrast 0 and brightness 10 gives 200 + 25.5, rounded to 226; the same
    // table serves all three channels.
    for (int v = 0; v < 256; ++v)
        t[v] = clamp8((v - 127.5) * slope + 127.5 + shift);
    return throughTables(image, t, t, t);
}

QImage adjustRgb(const QImage& image, int red, int green, int blue) {
    // Only the results are clamped, not the shift, so -255 turns every level to 0.
    const auto table = [](int shift) {
        Table t{};
        for (int v = 0; v < 256; ++v)
            t[v] = static_cast<std::uint8_t>(std::clamp(v + shift, 0, 255));
        return t;
    };
    return throughTables(image, table(red), table(green), table(blue));
}

QImage adjustHsv(const QImage& image, int hue, int saturation, int value) {
    return perColour(image, [&](const Rgb& c) {
        const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        const double h = turned(hueOf(c, high, high - low), hue);
        // Saturation is chroma over the largest channel, taken as 0 for black.
        const double s = towardEnd(high > 0 ? (high - low) / high : 0, saturation);
        const double v = towardEnd(high, value);
        const double chroma = v * s;
        return fromHue(h, chroma, v - chroma);
    });
}

QImage adjustHsl(const QImage& image, int hue, int saturation, int lightness) {
    return perColour(image, [&](const Rgb& c) {
        const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        const double l0 = (high + low) / 2;
        // The largest chroma a colour of this lightness can have; it is 0 at pure black or white,
        // where saturation is taken as 0.
        const double spread = 1 - std::fabs(2 * l0 - 1);
        const double h = turned(hueOf(c, high, high - low), hue);
        const double s = towardEnd(spread > 0 ? (high - low) / spread : 0, saturation);
        const double l = towardEnd(l0, lightness);
        // Chroma for the moved lightness, centred on it: the channels span l - chroma/2 to l +
        // chroma/2.
        const double chroma = (1 - std::fabs(2 * l - 1)) * s;
        return fromHue(h, chroma, l - chroma / 2);
    });
}

} // namespace imaging
