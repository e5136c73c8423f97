#pragma once

#include <QImage>

namespace imaging {

// Colour adjustments of a whole picture. Each gives a new picture (RGB32, or ARGB32 with its
// alpha untouched); zero for every parameter gives the same pixels. Null when the picture is
// null or memory runs out. Rows are spread over the cores.

// Brightness -100 to 100 (a shift of up to the whole range) and contrast -100 to 100 (the
// slope around mid grey, flat at -100, a step at 100).
QImage brightnessContrast(const QImage& image, int brightness, int contrast);

// Each channel shifted by its own amount, -255 to 255.
QImage adjustRgb(const QImage& image, int red, int green, int blue);

// Hue turned by `hue` degrees; saturation and value (or lightness) moved by -100 to 100 per
// cent of the way to their ends.
QImage adjustHsv(const QImage& image, int hue, int saturation, int value);
QImage adjustHsl(const QImage& image, int hue, int saturation, int lightness);

} // namespace imaging
