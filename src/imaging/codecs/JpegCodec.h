#pragma once

#include "Decoding.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>

namespace imaging {

// JPEG through libjpeg-turbo: grey, RGB, CMYK and YCCK (Adobe's inverted CMYK included),
// baseline and progressive. With a target size, decodes at the smallest DCT scale (1/8 to 8/8)
// whose result still covers the picture fitted into that size.
Decoded decodeJpeg(QByteArrayView data, const DecodeOptions& options);

// The scale numerator (over 8) that decodeJpeg uses for a picture of `size` fitted into
// `target`: the smallest that still covers the fitted size.
int jpegScaleFor(QSize size, QSize target);

struct JpegWriteOptions {
    int quality = 75;
    bool progressive = false;
    bool grey = false;
    // The plain encoder: quality and grey only, baseline YCbCr as libjpeg does by default.
    // Otherwise a colour picture is stored with RGB components, not YCbCr.
    bool plain = false;
    // Whole APPn segments (EXIF, XMP, ICC, IPTC) written right after the encoder's own header.
    QByteArrayView segments = {};
};

// Writes `image`; returns an empty text on success, else what failed.
QString encodeJpeg(const QImage& image, const JpegWriteOptions& options, QIODevice& out,
                   const ProgressCallback& progress = {});

} // namespace imaging
