// Windows metafiles (WMF and EMF) built record by record: drawn at their own size, the
// header reader agreeing with the drawing.
#include "MetafileRecords.h"
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/codecs/MetafileCodec.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pictures::Bytes;

namespace {

// Drawing text needs Qt's font database, which needs a QGuiApplication (offscreen in tests).
class Metafiles : public metafiles::WithApplication {};

// A WMF around `records` (each ends on a whole word), with an Aldus header of the frame
// `left, top, right, bottom` at `inch` units to the inch when `inch` is not 0.
QByteArray wmfFile(const QByteArray& records, int inch = 0, int left = 0, int top = 0,
                   int right = 0, int bottom = 0) {
    Bytes placeable;
    if (inch != 0)
        placeable.raw(metafiles::placeableHeader(left, top, right, bottom, inch));
    const QByteArray end = Bytes().u32(3).u16(0);
    const int words = 9 + (records.size() + end.size()) / 2;
    Bytes header;
    header.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>(words)).u16(2).u32(64).u16(0);
    return placeable.raw(header).raw(records).raw(end);
}

// Records: the window; a solid red brush (object 0, selected); a rectangle.
QByteArray window(int x, int y, int width, int height) {
    return Bytes().u32(5).u16(0x020B).u16(y).u16(x).u32(5).u16(0x020C).u16(height).u16(width);
}
QByteArray redBrush() {
    return Bytes().u32(7).u16(0x02FC).u16(0).u32(0x000000FF).u16(0).u32(4).u16(0x012D).u16(0);
}
QByteArray rectangle(int left, int top, int right, int bottom) {
    return Bytes().u32(7).u16(0x041B).u16(bottom).u16(right).u16(top).u16(left);
}

// A white page from (left, top) to (right, bottom), its brush then deleted: what the records
// draw fills the picture, so a page of the declared size keeps the shapes on it in place.
QByteArray page(int left, int top, int right, int bottom) {
    const QByteArray white =
        Bytes().u32(7).u16(0x02FC).u16(0).u32(0x00FFFFFF).u16(0).u32(4).u16(0x012D).u16(0);
    const QByteArray deleted = Bytes().u32(4).u16(0x01F0).u16(0);
    return white + rectangle(left, top, right, bottom) + deleted;
}

// A placeable WMF of 100 x 50 pixels at 96 dpi: a red rectangle from (10, 10) to (60, 40).
QByteArray redRectangleWmf() {
    return wmfFile(window(0, 0, 100, 50) + page(0, 0, 100, 50) + redBrush() +
                       rectangle(10, 10, 60, 40),
                   96, 0, 0, 100, 50);
}

bool isRed(QRgb pixel) {
    return qAlpha(pixel) > 200 && qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// An EMF whose frame is 100 x 50 pixels at 96 dpi, with `rectangles` red rectangles around
// (10, 10) to (60, 40).
QByteArray redRectangleEmf(int rectangles = 1) {
    QList<QRect> shapes;
    for (int i = 0; i < rectangles; ++i) {
        const int left = 10 + i % 7, bottom = 40 - i % 5;
        shapes.append(QRect(left, 10, 60 - left, bottom - 10));
    }
    return metafiles::redEmf({99, 49}, {2646, 1323}, shapes);
}

TEST_F(Metafiles, DrawnAtTheirOwnSize) {
    struct Case {
        const char* name;
        QByteArray file;
        imaging::FileType type;
    };
    const Case cases[] = {{"drawing.wmf", redRectangleWmf(), imaging::FileType::Wmf},
                          {"drawing.emf", redRectangleEmf(), imaging::FileType::Emf}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = pictures::writeFile(folder.path(), QString::fromLatin1(c.name), c.file);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << qPrintable(loaded.error);
        EXPECT_EQ(loaded.image.size(), QSize(100, 50)) << c.name;
        const QRgb inside = loaded.image.pixel(35, 25);
        EXPECT_GT(qRed(inside), 200) << c.name;
        EXPECT_LT(qGreen(inside), 50) << c.name;
        // Outside the rectangle: clear, or the white paper that libwmf lays under a WMF.
        const QRgb outside = loaded.image.pixel(90, 45);
        EXPECT_TRUE(qAlpha(outside) == 0 || qGreen(outside) > 200)
            << c.name << ": " << std::hex << outside;
        const imaging::ImageInfo info = imaging::readFileInfo(path);
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(QSize(info.width, info.height), loaded.image.size()) << c.name;
    }
}

// When libwmf cannot read a metafile, the error gives libwmf's own reason: its error code in
// words, and what it reported on the way.
TEST_F(Metafiles, DamagedWmfTellsLibwmfsReason) {
    const QByteArray whole = redRectangleWmf();
    QByteArray hugeRecord = whole;
    hugeRecord[22 + 18 + 3] = '\x7F'; // the first record claims 0x7F000005 words
    for (const QByteArray& file : {whole.left(whole.size() - 20), hugeRecord}) {
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Wmf, file, {});
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(
            decoded.error.contains(QLatin1String("a record of the metafile is malformed")) &&
            decoded.error.contains(QLatin1String("bizarre record size")))
            << qPrintable(decoded.error);
    }
}

// A metafile is drawn at its own size, or smaller when the budget cannot hold it, keeping its
// aspect.
TEST_F(Metafiles, DrawingCountsAgainstTheBudget) {
    imaging::DecodeOptions options;
    options.memoryBudget = 16 * 1024; // the 100 x 50 drawing takes 19.5 KiB
    const imaging::Decoded decoded =
        imaging::decodeAs(imaging::FileType::Wmf, redRectangleWmf(), options);
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    EXPECT_EQ(decoded.image.size(), QSize(90, 45));
    EXPECT_LE(decoded.image.sizeInBytes(), options.memoryBudget);
    EXPECT_TRUE(isRed(decoded.image.pixel(31, 22)));
}

// The picture is the rectangle the file declares it shows, whatever its units, window origin
// and axes: the Aldus frame at its units per inch, else the window one unit to the pixel. Each
// drawing lays a page over that rectangle, so that what it draws is what it declares.
TEST_F(Metafiles, WmfShowsItsDeclaredRectangle) {
    struct Case {
        const char* name;
        QByteArray file;
        QSize size;
        QPoint red, clear;
    };
    const QByteArray rectangleAt600 =
        page(500, 300, 2500, 1300) + redBrush() + rectangle(600, 400, 2400, 1200);
    const Case cases[] = {
        {"twips, window moved",
         wmfFile(window(500, 300, 2000, 1000) + rectangleAt600, 1440, 500, 300, 2500, 1300),
         {133, 67},
         {66, 33},
         {3, 3}},
        {"plain, window moved",
         wmfFile(window(500, 300, 2000, 1000) + rectangleAt600),
         {2000, 1000},
         {1000, 500},
         {50, 50}},
        // y grows upwards: logical 600..900 is the upper part of the picture.
        {"twips, y upwards",
         wmfFile(window(0, 1000, 2000, -1000) + page(0, 0, 2000, 1000) + redBrush() +
                     rectangle(100, 600, 1900, 900),
                 1440, 0, 0, 2000, 1000),
         {133, 67},
         {66, 16},
         {66, 50}},
        {"twips, y upwards, ellipse",
         wmfFile(window(0, 1000, 2000, -1000) + page(0, 0, 2000, 1000) + redBrush() +
                     Bytes().u32(7).u16(0x0418).u16(100).u16(500).u16(300).u16(100),
                 1440, 0, 0, 2000, 1000),
         {133, 67},
         {20, 53},
         {20, 20}},
    };
    for (const Case& c : cases) {
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Wmf, c.file, {});
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        EXPECT_EQ(decoded.image.size(), c.size) << c.name;
        EXPECT_TRUE(isRed(decoded.image.pixel(c.red))) << c.name;
        EXPECT_FALSE(isRed(decoded.image.pixel(c.clear))) << c.name;
        const imaging::ImageInfo info = imaging::readInfo(c.file);
        EXPECT_EQ(QSize(info.width, info.height), c.size) << c.name;
    }
}

// Text is drawn with the fonts libwmf finds, in its place: a red line of text whose cell starts
// 300 twips down, 200 twips high, on a 2000 x 1000 twip page.
TEST_F(Metafiles, WmfTextIsDrawnInPlace) {
    const QByteArray face("Times New Roman\0", 16); // with its end, on whole words
    Bytes font;
    font.u32(static_cast<std::uint32_t>(3 + (18 + face.size()) / 2)).u16(0x02FB);
    font.u16(-200).u16(0).u16(0).u16(0).u16(400).bytes({0, 0, 0, 0, 0, 0, 0, 0}).raw(face);
    const QByteArray text = QByteArrayLiteral("Formula x=2 ");
    Bytes records;
    records.raw(window(0, 0, 2000, 1000)).raw(page(0, 0, 2000, 1000)).raw(font);
    records.u32(4).u16(0x012D).u16(0);
    records.u32(5).u16(0x0209).u32(0x000000FF); // red text
    records.u32(static_cast<std::uint32_t>(3 + 1 + text.size() / 2 + 2)).u16(0x0521);
    records.u16(static_cast<int>(text.size())).raw(text).u16(300).u16(100);
    const imaging::Decoded decoded =
        imaging::decodeAs(imaging::FileType::Wmf, wmfFile(records, 1440, 0, 0, 2000, 1000), {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    ASSERT_EQ(decoded.image.size(), QSize(133, 67));
    // Red ink in the text's band (rows 20 to 34), none above or well below it.
    int inBand = 0, outside = 0;
    for (int y = 0; y < decoded.image.height(); ++y)
        for (int x = 0; x < decoded.image.width(); ++x)
            if (qRed(decoded.image.pixel(x, y)) > 128 && qAlpha(decoded.image.pixel(x, y)) > 128 &&
                qGreen(decoded.image.pixel(x, y)) < 128)
                (y >= 18 && y <= 36 ? inBand : outside) += 1;
    EXPECT_GT(inBand, 40);
    EXPECT_EQ(outside, 0);
}

// An EMF answers within a few seconds or is refused with the reason: libemf2svg is stopped at
// its deadline, and a drawing too large to draw in time is not drawn.
TEST_F(Metafiles, SlowEmfIsRefusedWithItsReason) {
    const QByteArray crowded = redRectangleEmf(90000); // about 15 MB of SVG
    const imaging::Decoded stopped =
        imaging::decodeEmf(crowded, {}, std::chrono::milliseconds(1));
    EXPECT_EQ(stopped.error,
              QStringLiteral("the metafile cannot be read: it took longer than 0.001 s"));
    const imaging::Decoded tooLarge =
        imaging::decodeEmf(crowded, {}, std::chrono::minutes(2));
    EXPECT_EQ(tooLarge.error,
              QStringLiteral("the drawing holds too many shapes to be drawn in a few seconds"));
    // A drawing of a few thousand shapes is drawn.
    const imaging::Decoded drawn = imaging::decodeEmf(redRectangleEmf(3000), {});
    ASSERT_TRUE(drawn.ok()) << qPrintable(drawn.error);
    EXPECT_TRUE(isRed(drawn.image.pixel(35, 25)));
}

} // namespace
