#pragma once

#include <QImage>

// A smooth picture whose every pixel differs from its neighbours, so that a crop, a resample or
// a wrong restore shows in the pixels.
inline QImage degrade(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / largeur, y * 255 / hauteur, 90));
    return image;
}
