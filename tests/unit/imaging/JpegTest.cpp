// JPEG: the written file carries its parameters; decoding handles every colour space and
// scales through the DCT for a target size.
#include "Pictures.h"
#include "support/FichiersEcrits.h"
#include "support/FichiersTest.h"

#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/Limits.h"
#include "imaging/codecs/JpegCodec.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>

namespace {

QByteArray written(const imaging::SaveParameters& p, QImage::Format format = QImage::Format_RGB32) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.jpg"));
    EXPECT_EQ(imaging::writeImage(path, pictures::pattern(format, 40, 30), p), QString());
    return lisFichier(path);
}

TEST(JpegWriter, FileCarriesQualityProgressionAndColourSpace) {
    struct Case {
        int quality;
        bool progressive, grey, plain;
        int frame;
        std::vector<int> components;
        int adobe;
    };
    const Case cases[] = {
        // The writer stores RGB components (Adobe transform 0), not YCbCr.
        {75, false, false, false, 0xC0, {'R', 'G', 'B'}, 0},
        {90, true, false, false, 0xC2, {'R', 'G', 'B'}, 0},
        {30, false, true, false, 0xC0, {1}, -1},
        {50, true, true, false, 0xC2, {1}, -1},
        // The plain encoder: quality and grey only, baseline YCbCr.
        {60, true, false, true, 0xC0, {1, 2, 3}, -1},
        {85, false, true, true, 0xC0, {1}, -1},
    };
    for (const Case& c : cases) {
        imaging::SaveParameters p;
        p.jpegQuality = c.quality;
        p.jpegProgressive = c.progressive;
        p.jpegGrey = c.grey;
        p.jpegPlain = c.plain;
        const JpegMarkers m = parseJpegMarkers(written(p));
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " progressive "
                                        << c.progressive << " grey " << c.grey << " plain " << c.plain);
        EXPECT_EQ(m.frameMarker, c.frame);
        EXPECT_EQ(m.componentIds, c.components);
        EXPECT_EQ(m.adobeTransform, c.adobe);
        ASSERT_EQ(m.lumaTable.size(), 64u);
        EXPECT_EQ(std::vector<int>(m.lumaTable.begin(), m.lumaTable.begin() + 3),
                  expectedLuma(c.quality));
    }
}

TEST(JpegWriter, ReadsBackCloseToTheSource) {
    QImage smooth(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            smooth.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    for (const bool plain : {false, true}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("s.jpeg"));
        imaging::SaveParameters p;
        p.jpegQuality = 95;
        p.jpegPlain = plain;
        ASSERT_EQ(imaging::writeImage(path, smooth, p), QString());
        const auto loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
        EXPECT_LE(pictures::largestDifference(loaded.image, smooth), 12) << "plain " << plain;
    }
}

TEST(JpegScale, SmallestScaleThatCoversTheFittedSize) {
    struct Case {
        QSize size, target;
        int numerator;
    };
    const Case cases[] = {
        {{6000, 4000}, {1280, 800}, 2}, // fitted 1200 x 800: 1/4 gives 1500 x 1000
        {{6000, 4000}, {750, 500}, 1},
        {{6000, 4000}, {760, 510}, 2}, // fitted 760 x 507: 1/8 gives 750 x 500
        {{800, 600}, {1280, 800}, 8}, // never enlarged
        {{4000, 6000}, {1280, 800}, 2},
        {{1000, 1000}, {500, 500}, 4},
        {{1000, 1000}, {501, 501}, 5},
        {{1000, 1000}, {}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::jpegScaleFor(c.size, c.target), c.numerator)
            << c.size.width() << "x" << c.size.height() << " into " << c.target.width() << "x"
            << c.target.height();
}

TEST(JpegDecoder, TargetSizeDecodesAtReducedScale) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.jpg"));
    ASSERT_EQ(imaging::writeImage(path, pictures::pattern(QImage::Format_RGB32, 800, 600), {}),
              QString());
    imaging::DecodeOptions options;
    options.targetSize = QSize(200, 200);
    const auto loaded = imaging::loadImage(path, options);
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
    EXPECT_EQ(loaded.image.size(), QSize(200, 150));
    EXPECT_EQ(loaded.info.width, 800) << "the parameters describe the file";
}

// A CMYK JPEG written through libjpeg itself, with or without Adobe's marker.
QByteArray cmykJpeg(const unsigned char pixel[4], bool adobe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    info.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    unsigned char row[16 * 4];
    for (int x = 0; x < 16; ++x)
        std::memcpy(row + 4 * x, pixel, 4);
    while (info.next_scanline < 16) {
        JSAMPROW rows[] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

TEST(JpegDecoder, CmykPlainAndAdobeInverted) {
    struct Case {
        unsigned char stored[4];
        bool adobe;
        QRgb expected;
    };
    const Case cases[] = {
        {{0, 255, 255, 0}, false, qRgb(255, 0, 0)},      // cyan 0, magenta and yellow full
        {{255, 0, 0, 255}, true, qRgb(255, 0, 0)},       // the same, stored inverted
        {{0, 0, 0, 0}, false, qRgb(255, 255, 255)},      // no ink
        {{255, 255, 255, 0}, true, qRgb(0, 0, 0)},       // full black, stored inverted
    };
    for (const Case& c : cases) {
        const auto decoded = imaging::decodeJpeg(cmykJpeg(c.stored, c.adobe), {});
        ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
        const QRgb got = decoded.image.pixel(8, 8);
        EXPECT_NEAR(qRed(got), qRed(c.expected), 3);
        EXPECT_NEAR(qGreen(got), qGreen(c.expected), 3);
        EXPECT_NEAR(qBlue(got), qBlue(c.expected), 3);
    }
}

QByteArray encoded(const QImage& image, const imaging::JpegWriteOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(imaging::encodeJpeg(image, options, buffer), QString());
    return buffer.data();
}

// A JPEG that lost the middle of its compressed data but still ends with its end marker: the
// headers, the first part of the data after the first scan header, then the end marker.
QByteArray middleCutOut(const QByteArray& jpeg, double kept) {
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    const int length =
        (static_cast<uchar>(jpeg[scan + 2]) << 8) | static_cast<uchar>(jpeg[scan + 3]);
    const qsizetype data = scan + 2 + length;
    return jpeg.left(data + static_cast<qsizetype>((jpeg.size() - data) * kept)) +
           QByteArray("\xFF\xD9", 2);
}

TEST(JpegDecoder, MiddleCutOutIsRefusedLikeACutFile) {
    const QImage picture = pictures::pattern(QImage::Format_RGB32, 320, 240);
    for (const bool progressive : {false, true}) {
        for (const double kept : {0.3, 0.6}) {
            SCOPED_TRACE(testing::Message() << "progressive " << progressive << ", kept " << kept);
            const QByteArray whole = encoded(picture, {75, progressive, false, false});
            ASSERT_TRUE(imaging::decodeJpeg(whole, {}).ok());
            const auto cut = imaging::decodeJpeg(middleCutOut(whole, kept), {});
            EXPECT_FALSE(cut.ok());
            EXPECT_TRUE(cut.error.contains(QLatin1String("truncated"))) << qPrintable(cut.error);
        }
    }
}

// A progressive file makes libjpeg keep every coefficient of the picture (2 bytes each)
// besides the output: with a budget that holds the output (1 MiB) but not both, libjpeg
// refuses before allocating them. A baseline file of the same picture needs no such buffer.
TEST(JpegDecoder, CoefficientBufferCountsAgainstTheBudget) {
    const QImage grey = pictures::pattern(QImage::Format_Grayscale8, 1024, 1024);
    imaging::DecodeOptions tight;
    tight.memoryBudget = 2 << 20;
    const auto progressive = imaging::decodeJpeg(encoded(grey, {75, true, true, false}), tight);
    EXPECT_FALSE(progressive.ok());
    EXPECT_TRUE(
        progressive.error.contains(QLatin1String("would need 3 MB, more than the 2 MB allowed")))
        << qPrintable(progressive.error);
    const auto baseline = imaging::decodeJpeg(encoded(grey, {75, false, true, false}), tight);
    EXPECT_TRUE(baseline.ok()) << qPrintable(baseline.error);
}

// A 50-megapixel photograph opens whole under the budget for opening one picture, and fitted
// to a screen under the lower budget for browsing. Progressive, as the writer makes it (three
// components at full resolution), libjpeg keeps 300 MB of coefficients besides the picture:
// that still fits the budget for browsing.
TEST(JpegDecoder, LargePhotographOpensWithinTheBudgets) {
    QImage photo(8660, 5773, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)), photo.width(),
                    qRgb(y & 0xFF, (y / 3) & 0xFF, (y / 7) & 0xFF));
    imaging::DecodeOptions browsing;
    browsing.targetSize = QSize(1280, 800);
    browsing.memoryBudget = imaging::kBrowseBudget;
    const QSize fittedSize(2165, 1444); // 2/8, the least scale that covers 1200 x 800

    const QByteArray baseline = encoded(photo, {90, false, false, false});
    const auto whole = imaging::decodeJpeg(baseline, {});
    ASSERT_TRUE(whole.ok()) << qPrintable(whole.error);
    EXPECT_EQ(whole.image.size(), photo.size());
    for (const QByteArray& file : {baseline, encoded(photo, {90, true, false, false})}) {
        const auto fitted = imaging::decodeJpeg(file, browsing);
        ASSERT_TRUE(fitted.ok()) << qPrintable(fitted.error);
        EXPECT_EQ(fitted.image.size(), fittedSize);
    }
}

TEST(JpegDecoder, GreyStaysGreyAndTruncatedIsRefused) {
    imaging::SaveParameters p;
    p.jpegGrey = true;
    const QByteArray grey = written(p, QImage::Format_Grayscale8);
    const auto decoded = imaging::decodeJpeg(grey, {});
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.image.format(), QImage::Format_Grayscale8);

    const auto truncated = imaging::decodeJpeg(QByteArrayView(grey).first(grey.size() / 2), {});
    EXPECT_FALSE(truncated.ok());
    EXPECT_FALSE(truncated.error.isEmpty());
}

} // namespace
