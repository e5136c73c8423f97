#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

namespace imaging {

// PNG through libpng: every colour type and depth (16 bits reduced to 8), palettes with
// transparency, interlaced pictures.
Decoded decodePng(QByteArrayView data, const DecodeOptions& options);

struct PngWriteOptions {
    bool interlace = false;
    int level = 0; // deflate level, 0 (stored) to 9
    // Whole chunks (EXIF, XMP, ICC) written right after the header chunk; libpng writes
    // their CRC anew.
    QByteArrayView chunks = {};
};

// Writes `image`; returns an empty text on success, else what failed.
QString encodePng(const QImage& image, const PngWriteOptions& options, QIODevice& out,
                  const ProgressCallback& progress = {});

} // namespace imaging
