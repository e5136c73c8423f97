// The binary portable maps are read by hand: they must give what Qt's reader gives for every
// depth and header layout, and refuse a file cut short.
#include "Pictures.h"

#include "imaging/codecs/PnmCodec.h"
#include "imaging/codecs/QtCodec.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A map with `samples` values from 0 to `maxValue`, one byte each up to 255, else two.
QByteArray map(const char* header, int samples, int maxValue) {
    QByteArray data(header);
    for (int i = 0; i < samples; ++i) {
        const int v = (i * 7919 + 11) % (maxValue + 1);
        if (maxValue > 255)
            data.append(static_cast<char>(v >> 8));
        data.append(static_cast<char>(v & 0xFF));
    }
    return data;
}

TEST(Pnm, BinaryMapsMatchQtsReader) {
    const struct {
        const char* name;
        QByteArray data;
        QImage::Format format;
    } cases[] = {
        {"colour 8 bits", map("P6\n7 5\n255\n", 7 * 5 * 3, 255), QImage::Format_RGB32},
        {"colour 4 bits, comments", map("P6\n# made by hand\n7 5 # size\n15\n", 7 * 5 * 3, 15),
         QImage::Format_RGB32},
        {"colour 16 bits", map("P6 7 5 65535\n", 7 * 5 * 3, 65535), QImage::Format_RGB32},
        {"grey 8 bits", map("P5\n9 4\n255\n", 9 * 4, 255), QImage::Format_Grayscale8},
        {"grey 16 bits", map("P5\n9 4\n1000\n", 9 * 4, 1000), QImage::Format_Grayscale8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const imaging::Decoded ours = imaging::decodePnm(c.data, {});
        ASSERT_TRUE(ours.ok()) << qPrintable(ours.error);
        EXPECT_EQ(ours.image.format(), c.format);
        const imaging::Decoded qt = imaging::decodeWithQt(c.data, "ppm", {});
        ASSERT_TRUE(qt.ok());
        ASSERT_EQ(ours.image.size(), qt.image.size());
        EXPECT_LE(pictures::largestDifference(ours.image, qt.image), 1);
    }
}

TEST(Pnm, RefusesWhatItCannotRead) {
    const QByteArray refused[] = {
        map("P6\n4 4\n255\n", 4 * 4 * 3 - 1, 255), // one byte short
        map("P6\n4 4\n0\n", 48, 255),            // no sample value allowed
        map("P5\n70000 2\n255\n", 16, 255),      // beyond the limits
        QByteArray("P7\n1 1\n255\n\0", 12),
    };
    for (const QByteArray& data : refused) {
        const imaging::Decoded d = imaging::decodePnm(data, {});
        EXPECT_FALSE(d.ok()) << data.left(12).constData();
        EXPECT_FALSE(d.error.isEmpty());
    }
    // The text forms of grey and colour still go through Qt's reader.
    const imaging::Decoded text = imaging::decodePnm(QByteArray("P3\n1 1\n255\n10 20 30\n"), {});
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.image.pixel(0, 0), qRgb(10, 20, 30));
}

// Plain bitmaps are read by hand: "1" is black, digits need no separators, and white space
// and comments may come anywhere between them.
TEST(Pnm, PlainBitmapsGiveTheirPixels) {
    const struct {
        const char* name;
        QByteArray data;
        const char* rows; // top row first, 'X' black
    } cases[] = {
        {"separated", "P1\n4 2\n0 1 1 0\n1 0 0 1\n", ".XX./X..X"},
        {"no separators", "P1\n4 2\n01101001", ".XX./X..X"},
        {"rows not on lines", "P1 4 2\n011\n01 001\n", ".XX./X..X"},
        {"comments and carriage returns", "P1\r\n# a bitmap\r\n4 2\r\n0110# first row\r\n\t1001",
         ".XX./X..X"},
        {"wider than a byte", "P1\n10 1\n1000000001\n", "X........X"},
        {"extra digits after the last row", "P1\n2 1\n10 0101", "X."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const imaging::Decoded decoded = imaging::decodePnm(c.data, {});
        ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
        const QImage& image = decoded.image;
        EXPECT_EQ(image.format(), QImage::Format_Mono);
        EXPECT_EQ(image.color(0), qRgb(0, 0, 0));
        const QList<QByteArray> rows = QByteArray(c.rows).split('/');
        ASSERT_EQ(image.height(), rows.size());
        for (int y = 0; y < image.height(); ++y) {
            ASSERT_EQ(image.width(), rows[y].size());
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(image.pixel(x, y),
                          rows[y][x] == 'X' ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                    << x << ", " << y;
        }
    }
}

// A plain bitmap written by ImageMagick from a picture of ours reads back as that picture.
TEST(Pnm, PlainBitmapFromImageMagick) {
    const char* convert = "/usr/bin/convert"; // ImageMagick, installed by scripts/deps.sh
    ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(convert))) << "ImageMagick is missing";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage source = pictures::pattern(QImage::Format_Mono, 45, 17);
    const QString png = folder.filePath(QStringLiteral("source.png"));
    const QString pbm = folder.filePath(QStringLiteral("plain.pbm"));
    ASSERT_TRUE(source.save(png));
    ASSERT_EQ(
        pictures::runConvert(folder.path(), {png, QStringLiteral("-compress"),
                                             QStringLiteral("none"), QStringLiteral("pbm:") + pbm}),
        0);
    QFile file(pbm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    ASSERT_TRUE(data.startsWith("P1")) << data.left(16).constData();
    const imaging::Decoded decoded = imaging::decodePnm(data, {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    EXPECT_TRUE(pictures::samePixels(decoded.image, source));
}

TEST(Pnm, RefusesPlainBitmapsItCannotRead) {
    const QByteArray refused[] = {
        "P1\n4 2\n0110100",      // one pixel short
        "P1\n4 2\n0110 2001",    // not a bitmap digit
        "P1\n60000 60000\n0101", // a tiny file declaring a huge picture
    };
    for (const QByteArray& data : refused) {
        const imaging::Decoded d = imaging::decodePnm(data, {});
        EXPECT_FALSE(d.ok()) << data.constData();
        EXPECT_FALSE(d.error.isEmpty()) << data.constData();
    }
    // A budget too small for the picture refuses it before anything is read.
    imaging::DecodeOptions small;
    small.memoryBudget = 10;
    EXPECT_FALSE(
        imaging::decodePnm(QByteArray("P1\n64 64\n") + QByteArray(64 * 64, '0'), small).ok());
}

} // namespace
