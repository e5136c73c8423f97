// Windows metafiles (WMF and EMF) built record by record: drawn at their own size, the
// header reader agreeing with the drawing.
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pictures::Bytes;

namespace {

// Drawing text needs Qt's font database, which needs a QGuiApplication (offscreen in tests).
class Metafiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "lumeo_unit_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication application(argc, argv);
        }
    }
};

// A placeable WMF of 100 x 50 pixels at 96 dpi: a red rectangle from (10, 10) to (60, 40).
QByteArray redRectangleWmf() {
    Bytes placeable;
    placeable.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(100).u16(50).u16(96).u32(0);
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<unsigned char>(placeable.data()[i]) |
                    (static_cast<unsigned char>(placeable.data()[i + 1]) << 8);
    placeable.u16(checksum);
    Bytes records;
    records.u32(5).u16(0x020B).u16(0).u16(0);                  // window origin
    records.u32(5).u16(0x020C).u16(50).u16(100);               // window extent
    records.u32(7).u16(0x02FC).u16(0).u32(0x000000FF).u16(0);  // solid red brush
    records.u32(4).u16(0x012D).u16(0);                         // select it
    records.u32(7).u16(0x041B).u16(40).u16(60).u16(10).u16(10); // rectangle
    records.u32(3).u16(0);                                     // end
    const int words = 9 + records.data().size() / 2;
    Bytes header;
    header.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>(words)).u16(1).u32(7).u16(0);
    return placeable.raw(header).raw(records);
}

// An EMF whose frame is 100 x 50 pixels at 96 dpi, with the same rectangle.
QByteArray redRectangleEmf() {
    Bytes records;
    records.u32(39).u32(24).u32(1).u32(0).u32(0x000000FF).u32(0); // brush 1: solid red
    records.u32(37).u32(12).u32(1);                              // select it
    records.u32(43).u32(24).u32(10).u32(10).u32(60).u32(40);     // rectangle
    records.u32(14).u32(20).u32(0).u32(16).u32(20);              // end
    const auto total = static_cast<std::uint32_t>(88 + records.data().size());
    Bytes header;
    header.u32(1).u32(88).u32(0).u32(0).u32(99).u32(49);       // bounds, device units
    header.u32(0).u32(0).u32(2646).u32(1323);                  // frame, 0.01 mm
    header.u32(0x464D4520).u32(0x10000).u32(total).u32(5).u16(2).u16(0);
    header.u32(0).u32(0).u32(0).u32(1920).u32(1080).u32(508).u32(286);
    return header.raw(records);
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

// A metafile is drawn at its own size: one whose size the budget cannot hold is refused before
// libwmf draws it.
TEST_F(Metafiles, DrawingCountsAgainstTheBudget) {
    imaging::DecodeOptions options;
    options.memoryBudget = 16 * 1024; // the 100 x 50 drawing takes 19.5 KiB
    const imaging::Decoded decoded =
        imaging::decodeAs(imaging::FileType::Wmf, redRectangleWmf(), options);
    EXPECT_TRUE(
        decoded.error.startsWith(QLatin1String("the picture would need 1 MB, more than the")))
        << qPrintable(decoded.error);
}

} // namespace
