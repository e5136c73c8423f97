// Pictures stored turned are placed upright as they are decoded: rows handed over in order land
// where the orientation says, in every pixel layout the engine holds, and the JPEG and PNG
// decoders given an orientation return exactly their plain decode turned upright, at full and
// reduced scale, interlaced or not.
#include "Pictures.h"

#include "imaging/Orientation.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Where stored pixel (x, y) of a w x h raster is seen once upright, as TIFF and EXIF define
// the eight values.
QPoint seenAt(int orientation, int x, int y, int w, int h) {
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {h - 1 - y, x};
    case 7: return {h - 1 - y, w - 1 - x};
    case 8: return {y, w - 1 - x};
    default: return {x, y};
    }
}

testing::AssertionResult isUpright(const QImage& stored, const QImage& turned, int orientation) {
    const QSize size = orientation >= 5 ? stored.size().transposed() : stored.size();
    if (turned.size() != size || turned.format() != stored.format())
        return testing::AssertionFailure() << "size or format differs";
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            if (turned.pixel(seenAt(orientation, x, y, stored.width(), stored.height())) !=
                stored.pixel(x, y))
                return testing::AssertionFailure()
                       << "stored pixel " << x << "," << y << " misplaced";
    return testing::AssertionSuccess();
}

// Every depth the engine turns: 1, 8, 16, 24, 32 and 64 bits a pixel.
const QImage::Format kFormats[] = {QImage::Format_Mono,       QImage::Format_MonoLSB,
                                   QImage::Format_Indexed8,   QImage::Format_Grayscale8,
                                   QImage::Format_RGB16,      QImage::Format_RGB888,
                                   QImage::Format_RGB32,      QImage::Format_ARGB32,
                                   QImage::Format_RGBA64};

TEST(Upright, RowsHandedOverInOrderLandUpright) {
    for (const QImage::Format format : kFormats) {
        // 23 rows: the last band of 16 or of 5 rows is incomplete.
        const QImage stored = pictures::pattern(format, 37, 23);
        for (const int band : {16, 5})
            for (int orientation = 1; orientation <= 8; ++orientation) {
                imaging::UprightRows rows(stored.size(), format, orientation, band);
                ASSERT_FALSE(rows.isNull());
                rows.picture().setColorTable(stored.colorTable());
                for (int y = 0; y < stored.height(); ++y) {
                    std::memcpy(rows.row(y), stored.constScanLine(y),
                                static_cast<std::size_t>(stored.bytesPerLine()));
                    // Told now and then, and at least at the end of each band.
                    if ((y + 1) % 3 == 0 || (y + 1) % band == 0 || y + 1 == stored.height())
                        rows.written(y + 1);
                }
                EXPECT_TRUE(isUpright(stored, rows.take(), orientation))
                    << "format " << format << " band " << band << " orientation " << orientation;
            }
    }
}

TEST(Upright, AWholePictureTurnsAndItsSharedCopyStaysAsStored) {
    for (const QImage::Format format : kFormats)
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const QImage stored = pictures::pattern(format, 37, 23);
            const QImage kept = stored.copy();
            EXPECT_TRUE(isUpright(stored, imaging::upright(stored, orientation), orientation))
                << "format " << format << " orientation " << orientation;
            EXPECT_EQ(stored, kept) << "format " << format << " orientation " << orientation;
        }
}

QByteArray encodedJpeg(const QImage& image, bool grey) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(imaging::encodeJpeg(image, {90, false, grey, true}, buffer), QString());
    return buffer.data();
}

QByteArray encodedPng(const QImage& image, bool interlace) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(imaging::encodePng(image, {interlace, 6}, buffer), QString());
    return buffer.data();
}

// Decodes `file` as stored, then with each orientation: each must be the first turned upright.
template <typename Decode>
void expectEachOrientationUpright(const QByteArray& file, Decode decode, QSize target,
                                  const char* what) {
    imaging::DecodeOptions options;
    options.targetSize = target;
    const imaging::Decoded stored = decode(file, options);
    ASSERT_TRUE(stored.ok()) << what << ": " << qPrintable(stored.error);
    for (int orientation = 2; orientation <= 8; ++orientation) {
        options.orientation = orientation;
        const imaging::Decoded turned = decode(file, options);
        ASSERT_TRUE(turned.ok()) << what << ": " << qPrintable(turned.error);
        EXPECT_EQ(turned.image.format(), stored.image.format()) << what;
        EXPECT_TRUE(pictures::samePixels(turned.image, imaging::upright(stored.image, orientation)))
            << what << ", orientation " << orientation;
    }
}

TEST(Upright, JpegDecoderTurnsAsItDecodes) {
    // 45 x 29: neither side a whole number of MCUs. Colour has MCUs of 16 rows, grey of 8.
    for (const bool grey : {false, true}) {
        const QByteArray file = encodedJpeg(pictures::pattern(QImage::Format_RGB32, 45, 29), grey);
        // Full scale, then 3/8 and 1/8 for smaller targets.
        for (const QSize target : {QSize(), QSize(16, 11), QSize(5, 4)})
            expectEachOrientationUpright(file, imaging::decodeJpeg, target,
                                         grey ? "grey JPEG" : "colour JPEG");
    }
}

TEST(Upright, PngDecoderTurnsAsItDecodes) {
    // Black and white, grey, colour and colour with alpha decode to 1, 8, 32 and 32 bits.
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Grayscale8,
                                      QImage::Format_RGB32, QImage::Format_ARGB32};
    for (const QImage::Format format : formats)
        for (const bool interlace : {false, true})
            expectEachOrientationUpright(encodedPng(pictures::pattern(format, 37, 23), interlace),
                                         imaging::decodePng, {},
                                         interlace ? "interlaced PNG" : "PNG");
}

} // namespace
