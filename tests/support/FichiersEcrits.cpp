/*
 * Reads what written JPEG and TIFF files carry so tests can check how they were written, gives the
 * luminance entries libjpeg uses at a quality, and writes multi-page TIFF fixtures with libtiff.
 */
#include "FichiersEcrits.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>
#include <tiffio.h>

JpegMarkers parseJpegMarkers(const QByteArray& file) {
    JpegMarkers m;
    const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
    // Skips the two-byte start marker; the walk stops at the first byte that is not 0xFF, or at
    // the start of scan.
    qsizetype i = 2;
    while (i + 4 <= file.size() && p[i] == 0xFF) {
        const int marker = p[i + 1];
        const int length = (p[i + 2] << 8) | p[i + 3];
        const unsigned char* body = p + i + 4;
        if (marker == 0xDA)
            break;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            m.frameMarker = marker;
            // The frame header holds precision, then height and width, so body[5] is the component
            // count and each component's three bytes begin with its id.
            for (int c = 0; c < body[5]; ++c)
                m.componentIds.push_back(body[6 + 3 * c]);
        } else if (marker == 0xDB && m.lumaTable.empty()) {
            // body[0] is the table's precision and number byte; only the first table met is kept.
            for (int k = 0; k < 64; ++k)
                m.lumaTable.push_back(body[1 + k]);
        } else if (marker == 0xEE && length >= 14 && std::memcmp(body, "Adobe", 5) == 0) {
            m.adobeTransform = body[11];
        } else if (marker == 0xE0 && std::memcmp(body, "JFIF", 4) == 0) {
            m.jfif = true;
        }
        // The segment length counts its own two bytes but not the marker's.
        i += 2 + length;
    }
    return m;
}

std::vector<int> expectedLuma(int quality) {
    // Quality 75 gives a scale of 50 and entries 8, 6, 6; quality 10 gives 500 and entries 80, 55,
    // 60.
    const int scale = quality < 50 ? 5000 / std::max(quality, 1) : 200 - quality * 2;
    std::vector<int> table;
    for (const int base : {16, 11, 12})
        table.push_back(std::clamp((base * scale + 50) / 100, 1, 255));
    return table;
}

int tiffCompression(const QString& path) {
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif)
        return -1;
    std::uint16_t compression = 0;
    const int lu = TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFClose(tif);
    return lu ? compression : -1;
}

bool ecrisTiffPages(const QString& chemin, int pages, int largeur, int hauteur) {
    TIFF* tif = TIFFOpen(QFile::encodeName(chemin).constData(), "w");
    if (!tif)
        return false;
    bool ok = true;
    std::vector<std::uint8_t> ligne(static_cast<std::size_t>(largeur) * 3);
    for (int page = 0; page < pages && ok; ++page) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, largeur);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, hauteur);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, hauteur);
        for (int y = 0; y < hauteur && ok; ++y) {
            for (int x = 0; x < largeur * 3; ++x)
                ligne[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x + y + page * 80);
            ok = TIFFWriteScanline(tif, ligne.data(), static_cast<std::uint32_t>(y), 0) == 1;
        }
        // Writing the directory ends the page, so the fields set next start a new one.
        ok = ok && TIFFWriteDirectory(tif);
    }
    TIFFClose(tif);
    return ok;
}
