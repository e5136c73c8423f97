#pragma once

// What written picture files say about how they were written.

#include <QByteArray>
#include <QString>

#include <vector>

// The markers of a JPEG file before its first scan.
struct JpegMarkers {
    int frameMarker = 0; // 0xC0 baseline, 0xC2 progressive
    std::vector<int> componentIds;
    std::vector<int> lumaTable; // first quantisation table, in file (zigzag) order
    int adobeTransform = -1;
    bool jfif = false;
};

JpegMarkers parseJpegMarkers(const QByteArray& file);

// libjpeg's quality scaling of the first three entries of its standard luminance table
// (16, 11 and 12 in zigzag order): what a file written at `quality` carries.
std::vector<int> expectedLuma(int quality);

// The TIFF compression tag of the file's first picture, or -1 when it cannot be read.
int tiffCompression(const QString& path);

// Writes a TIFF of `pages` RGB pages, each of the size given, each with other pixels.
bool ecrisTiffPages(const QString& chemin, int pages, int largeur, int hauteur);
