// Windows metafiles drawn right: the drawing placed from what its records draw, whatever the
// map mode, window and frame; shapes filled and outlined as Windows draws them; text in its
// font's character set; vector pictures drawn at a bounded size. Each fixture was looked at
// once; the probes allow for anti-aliasing and line widths.
#include "MetafileRecords.h"
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/codecs/MetafileCodec.h"
#include "imaging/codecs/MetafileText.h"

#include <gtest/gtest.h>

using metafiles::kBlue;
using metafiles::kRed;
using metafiles::kWhite;
using metafiles::Wmf;

namespace {

class MetafileDrawing : public metafiles::WithApplication {};

enum class Ink { Red, Blue, White, Clear };

const char* nameOf(Ink ink) {
    switch (ink) {
    case Ink::Red:
        return "red";
    case Ink::Blue:
        return "blue";
    case Ink::White:
        return "white";
    case Ink::Clear:
        return "clear";
    }
    return "";
}

bool isInk(QRgb p, Ink ink) {
    const bool opaque = qAlpha(p) > 200;
    switch (ink) {
    case Ink::Red:
        return opaque && qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
    case Ink::Blue:
        return opaque && qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
    case Ink::White:
        return opaque && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
    case Ink::Clear:
        return qAlpha(p) < 50;
    }
    return false;
}

// The pixel at a fraction of the picture's width and height.
QRgb at(const QImage& image, QPointF fraction) {
    return image.pixel(std::min(image.width() - 1, int(fraction.x() * image.width())),
                       std::min(image.height() - 1, int(fraction.y() * image.height())));
}

// Pixels of that ink in a rectangle of the picture.
int inkIn(const QImage& image, QRect area, Ink ink) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.rect().contains(x, y) && isInk(image.pixel(x, y), ink);
    return count;
}

// A blue page over `l, t, r, b` (in the records' units) with a red block across 10 to 40 % of
// its width and 20 to 45 % of its height, measured from its first corner.
Wmf& page(Wmf& wmf, int l, int t, int r, int b) {
    const auto x = [&](double f) { return int(l + (r - l) * f); };
    const auto y = [&](double f) { return int(t + (b - t) * f); };
    return wmf.pen(kBlue)
        .brush(kBlue)
        .rectangle(l, t, r, b)
        .brush(kRed)
        .rectangle(x(0.1), y(0.2), x(0.4), y(0.45));
}

// The picture shows what the records draw, mapped onto the size the file declares: the red
// block at its place on the blue page, the aspect that of the declared size.
TEST_F(MetafileDrawing, WmfDrawingFillsItsDeclaredSize) {
    struct Case {
        const char* name;
        QByteArray file;
        QSize size;
        QPointF red; // where the red block's middle lies, as fractions of the picture
    };
    Wmf plain, undeclared, anisotropic, windowNotFrame, farFrame, twipsUpwards;
    const Case cases[] = {
        {"plain, one unit to the pixel",
         page(plain.window(500, 300, 200, 100), 500, 300, 700, 400).plain(),
         {200, 100},
         {0.25, 0.33}},
        {"plain, no window: the drawing's own extent",
         page(undeclared, 0, 0, 150, 50).plain(),
         {151, 51},
         {0.25, 0.33}},
        {"MM_ANISOTROPIC in a 1024-unit space, 256 x 454 viewport",
         page(anisotropic.mapMode(8).window(0, 0, 1024, 1024).viewportExtent(256, 454), 0, 0, 1024,
              1024)
             .plain(),
         {256, 454},
         {0.25, 0.33}},
        {"window of 4416 x 736 for a frame of 222 x 41 points",
         page(windowNotFrame.window(0, 0, 4416, 736), 0, 0, 4416, 736).placeable(0, 0, 222, 41, 72),
         {296, 55},
         {0.25, 0.33}},
        {"frame at 10866, 9154, window at 0, 0",
         page(farFrame.window(0, 0, 2000, 1000), 10866, 9154, 12866, 10154)
             .placeable(10866, 9154, 12866, 10154, 1440),
         {133, 67},
         {0.25, 0.33}},
        {"twips, y growing upwards",
         page(twipsUpwards.window(0, 1000, 2000, -1000), 0, 0, 2000, 1000)
             .placeable(0, 0, 2000, 1000, 1440),
         {133, 67},
         {0.25, 0.67}},
    };
    for (const Case& c : cases) {
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Wmf, c.file, {});
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        EXPECT_LE(std::abs(decoded.image.width() - c.size.width()), 1) << c.name;
        EXPECT_LE(std::abs(decoded.image.height() - c.size.height()), 1) << c.name;
        EXPECT_TRUE(isInk(at(decoded.image, c.red), Ink::Red)) << c.name;
        // The page around the block, and its far side, are blue: nothing blank, nothing cut.
        for (const QPointF blue : {QPointF(0.75, 0.5), QPointF(0.25, 1.0 - c.red.y()),
                                   QPointF(0.05, 0.05), QPointF(0.95, 0.95)})
            EXPECT_TRUE(isInk(at(decoded.image, blue), Ink::Blue))
                << c.name << " at " << blue.x() << ", " << blue.y();
        const imaging::ImageInfo info = imaging::readInfo(c.file);
        if (info.width != 0) {
            EXPECT_EQ(QSize(info.width, info.height), decoded.image.size()) << c.name;
        }
    }
}

// A 24-bit bitmap of 2 x 2 pixels, stored from its bottom row: blue and white, then red and
// green.
QByteArray twoByTwoBitmap() {
    return metafiles::Dib{
        .pixels = pictures::Bytes()
                      .bytes({255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0})
                      .data()}
        .bytes();
}

// Shapes on a white page of 400 x 100 units at 96 to the inch: open lines are never filled,
// arcs run counter-clockwise from their start, pies are filled, bitmaps stand upright, hatches
// leave the page between their lines.
TEST_F(MetafileDrawing, WmfShapesAreFilledAndOutlinedAsWindowsDraws) {
    struct Case {
        const char* name;
        Wmf shapes;
        QRect inked; // holds some of `ink`
        Ink ink;
        QRect untouched; // all white
    };
    const auto on = [](const Wmf& records) {
        Wmf w = records;
        return w;
    };
    Wmf base;
    base.window(0, 0, 400, 100).pen(kWhite).brush(kWhite).rectangle(0, 0, 400, 100);
    Case cases[] = {
        {"open line",
         on(base).pen(kBlue, 4).polyline({{10, 10}, {50, 90}, {90, 10}}),
         {45, 80, 10, 10},
         Ink::Blue,
         {40, 20, 20, 20}},
        {"arc: the upper half, from its right to its left",
         on(base).pen(kBlue, 4).arc(0x0817, 100, 0, 200, 100, {200, 50}, {100, 50}),
         {140, 0, 20, 8},
         Ink::Blue,
         {120, 60, 60, 38}},
        {"pie: the upper half",
         on(base).pen(kBlue).brush(kRed).arc(0x081A, 200, 0, 300, 100, {300, 50}, {200, 50}),
         {240, 20, 20, 20},
         Ink::Red,
         {220, 60, 60, 38}},
        {"ellipse, y upwards",
         on(base).window(0, 100, 400, -100).pen(kBlue).brush(kRed).ellipse(300, 0, 400, 100),
         {340, 40, 20, 20},
         Ink::Red,
         {302, 2, 6, 6}},
        {"bitmap of 2 x 2, its top row red and green, stretched over 100 x 100 units",
         on(base).stretchDib(0, 0, 100, 100, {2, 2}, twoByTwoBitmap()),
         {10, 10, 30, 30},
         Ink::Red,
         {110, 10, 280, 80}},
        {"hatched square",
         on(base).pen(kBlue).brush(kRed, 2, 4).rectangle(0, 0, 100, 100),
         {10, 10, 80, 80},
         Ink::Red,
         {}},
    };
    for (Case& c : cases) {
        const QByteArray file = c.shapes.placeable(0, 0, 400, 100, 96);
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Wmf, file, {});
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(400, 100)) << c.name;
        EXPECT_GT(inkIn(decoded.image, c.inked, c.ink), 0) << c.name << ": " << nameOf(c.ink);
        EXPECT_EQ(inkIn(decoded.image, c.untouched, Ink::White),
                  c.untouched.width() * c.untouched.height())
            << c.name;
        if (c.untouched.isEmpty()) { // a hatch: lines with the page between them
            EXPECT_GT(inkIn(decoded.image, c.inked, Ink::White), 400) << c.name;
        }
    }
}

// The bytes of a text record are read in its font's character set.
TEST(MetafileText, BytesReadInTheFontsCharacterSet) {
    struct Case {
        QByteArray bytes;
        int charset;
        const char16_t* face;
        QString text;
    };
    const Case cases[] = {
        {"abgp\xB3\xA5\xD6", 2, u"Symbol", QString::fromUtf8("αβγπ≥∞√")},
        {"DWS", 0, u"Symbol", QString::fromUtf8("ΔΩΣ")}, // the face alone says Symbol
        {"Caf\xE9 \x80\x96\x9C", 0, u"Arial", QString::fromUtf8("Café €–œ")},
        {"na\xEFve", 1, u"Times New Roman", QString::fromUtf8("naïve")},
        {"\x81x\x8D", 0, u"Arial", QStringLiteral("x")}, // codes without a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::metafileText(c.bytes, c.charset, c.face), c.text) << qPrintable(c.text);
}

// Text of 8-bit characters in a Symbol and an ANSI font is drawn, in its colour, where its
// records put it: a line 300 twips down on a white page of 2000 x 1000 twips.
TEST_F(MetafileDrawing, WmfTextOfEightBitCharactersIsDrawn) {
    struct Case {
        const char* name;
        QByteArray face;
        int charset;
        QByteArray text;
    };
    const Case cases[] = {{"Symbol", "Symbol", 2, "abg \xB3 p\xB6"},
                          {"ANSI", "Arial", 0, "caf\xE9 \x80 \xFC"}};
    for (const Case& c : cases) {
        Wmf w;
        w.window(0, 0, 2000, 1000).pen(kWhite).brush(kWhite).rectangle(0, 0, 2000, 1000);
        w.font(200, c.face, c.charset).textColour(kRed).transparentText().text(100, 300, c.text);
        const imaging::Decoded decoded =
            imaging::decodeAs(imaging::FileType::Wmf, w.placeable(0, 0, 2000, 1000, 1440), {});
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(133, 67));
        EXPECT_GT(inkIn(decoded.image, {0, 16, 133, 22}, Ink::Red), 40) << c.name;
        EXPECT_EQ(inkIn(decoded.image, {0, 0, 133, 15}, Ink::Red), 0) << c.name;
        EXPECT_EQ(inkIn(decoded.image, {0, 40, 133, 27}, Ink::Red), 0) << c.name;
    }
}

// An EMF whose frame makes 12,047 x 15,591 pixels: one red rectangle over its bounds.
QByteArray hugeEmf() {
    return metafiles::redEmf({12046, 15590}, {318744, 412513}, {QRect(0, 0, 12047, 15591)});
}

// A vector picture is drawn within 8,192 pixels on its long side and within the memory
// budget, keeping its aspect; the header still tells its own size.
TEST_F(MetafileDrawing, VectorPicturesAreDrawnAtABoundedSize) {
    struct Case {
        const char* name;
        imaging::FileType type;
        QByteArray file;
        std::int64_t budget;
        QSize natural, drawn;
    };
    Wmf wide, small;
    const Case cases[] = {
        {"EMF of 12,047 x 15,591",
         imaging::FileType::Emf,
         hugeEmf(),
         imaging::kOpenBudget,
         {12047, 15591},
         {6329, 8192}},
        {"WMF of 30,000 x 8,000",
         imaging::FileType::Wmf,
         page(wide.window(0, 0, 30000, 8000), 0, 0, 30000, 8000).placeable(0, 0, 30000, 8000, 96),
         imaging::kOpenBudget,
         {30000, 8000},
         {8192, 2184}},
        {"WMF of 200 x 100 within 20,000 bytes",
         imaging::FileType::Wmf,
         page(small, 0, 0, 200, 100).placeable(0, 0, 200, 100, 96),
         20000,
         {200, 100},
         {100, 50}},
    };
    for (const Case& c : cases) {
        imaging::DecodeOptions options;
        options.memoryBudget = c.budget;
        const imaging::Decoded decoded = imaging::decodeAs(c.type, c.file, options);
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        EXPECT_LE(std::abs(decoded.image.width() - c.drawn.width()), 1) << c.name;
        EXPECT_LE(std::abs(decoded.image.height() - c.drawn.height()), 1) << c.name;
        EXPECT_LE(std::max(decoded.image.width(), decoded.image.height()), 8192) << c.name;
        EXPECT_LE(decoded.image.sizeInBytes(), c.budget) << c.name;
        EXPECT_TRUE(isInk(at(decoded.image, {0.5, 0.5}),
                          c.type == imaging::FileType::Emf ? Ink::Red : Ink::Blue))
            << c.name;
        const imaging::ImageInfo info = imaging::readInfo(c.file);
        EXPECT_EQ(QSize(info.width, info.height), c.natural) << c.name;
    }
}

} // namespace
