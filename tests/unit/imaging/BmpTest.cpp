// BMP layouts written byte by byte by the test: palettes raw and run-length, 16 and 32 bits with
// bit fields (alpha included) in every header size, 24 bits, top-down, OS/2 core headers and
// bare bitmaps without their file header. Each decodes to the colours the test encoded, which
// ImageMagick confirms where it reads the layout; hostile run-length data and sizes are refused.
#include "Pictures.h"
#include "ReadsAs.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/codecs/BmpCodec.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace {

using imaging::FileType;
using pictures::Bytes;

constexpr int kWidth = 13; // odd, so that rows need padding at every depth
constexpr int kHeight = 7;

struct Layout {
    const char* name;
    int headerSize; // 12, 40, 56, 108 or 124
    int bits;
    int compression; // 0 raw, 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t masks[4];
    bool topDown;
    bool bare; // no 14-byte file header
    // ImageMagick reads this layout as meant and serves as a second reference. It refuses
    // 56-byte headers, takes the fourth byte of plain 32-bit pixels for alpha, and spreads
    // 1-bit alpha and 10-bit channels over 0..255 with its own rounding.
    bool magick;
};

// The colour of palette entry `i` and the index at (x, y): runs of three along each row.
QRgb paletteColour(int i) {
    return qRgb((i * 53) % 256, (i * 97 + 40) % 256, (i * 29 + 200) % 256);
}
int indexAt(int x, int y, int colours) {
    return (x / 3 + y * 2) % colours;
}

// The source colour at (x, y) of direct-colour layouts, with varied alpha.
QRgb sourceAt(int x, int y) {
    return qRgba((x * 19 + y * 7) % 256, (x * 3 + y * 41) % 256, (x * 23 + 128) % 256,
                 (x + y) % 3 == 0 ? 0 : (x * 37 + y * 11) % 256);
}

// One channel stored in `mask` and read back spread over 0..255.
std::uint32_t store(int value, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    const std::uint32_t largest = mask >> std::countr_zero(mask);
    return ((static_cast<std::uint32_t>(value) * largest + 127) / 255) << std::countr_zero(mask);
}
int readBack(std::uint32_t pixel, std::uint32_t mask, int absent) {
    if (mask == 0)
        return absent;
    const std::uint32_t largest = mask >> std::countr_zero(mask);
    return static_cast<int>(((pixel & mask) >> std::countr_zero(mask)) * 255 + largest / 2) /
           static_cast<int>(largest);
}

std::uint32_t directPixel(const Layout& l, int x, int y) {
    const QRgb c = sourceAt(x, y);
    return store(qRed(c), l.masks[0]) | store(qGreen(c), l.masks[1]) | store(qBlue(c), l.masks[2]) |
           store(qAlpha(c), l.masks[3]);
}

bool hasAlpha(const Layout& l) {
    return l.compression == 3 && l.headerSize >= 56 && l.masks[3] != 0;
}

QImage expectedPicture(const Layout& l) {
    QImage out(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (l.bits <= 8) {
                out.setPixel(x, y, paletteColour(indexAt(x, y, 1 << std::min(l.bits, 4))));
            } else if (l.bits == 24) {
                const QRgb c = sourceAt(x, y);
                out.setPixel(x, y, qRgb(qRed(c), qGreen(c), qBlue(c)));
            } else {
                const std::uint32_t p = directPixel(l, x, y);
                out.setPixel(x, y,
                             qRgba(readBack(p, l.masks[0], 0), readBack(p, l.masks[1], 0),
                                   readBack(p, l.masks[2], 0),
                                   hasAlpha(l) ? readBack(p, l.masks[3], 255) : 255));
            }
        }
    return out;
}

// The stored rows of the picture, first stored row first.
QByteArray pixelData(const Layout& l) {
    const int colours = 1 << std::min(l.bits, 4);
    Bytes b;
    for (int i = 0; i < kHeight; ++i) {
        const int y = l.topDown ? i : kHeight - 1 - i;
        if (l.compression == 1 || l.compression == 2) {
            // Four indexes stored as they are, then runs of equal indexes, then end of line.
            const bool four = l.compression == 2;
            b.u8(0).u8(4);
            if (four)
                b.u8(indexAt(0, y, colours) << 4 | indexAt(1, y, colours))
                    .u8(indexAt(2, y, colours) << 4 | indexAt(3, y, colours));
            else
                for (int x = 0; x < 4; ++x)
                    b.u8(indexAt(x, y, colours));
            for (int x = 4; x < kWidth;) {
                int run = 1;
                while (x + run < kWidth && indexAt(x + run, y, colours) == indexAt(x, y, colours))
                    ++run;
                const int index = indexAt(x, y, colours);
                b.u8(run).u8(four ? index << 4 | index : index);
                x += run;
            }
            b.u8(0).u8(0);
            continue;
        }
        const int start = b.data().size();
        if (l.bits <= 8) {
            int acc = 0, filled = 0;
            for (int x = 0; x < kWidth; ++x) {
                acc = acc << l.bits | indexAt(x, y, colours);
                filled += l.bits;
                if (filled == 8) {
                    b.u8(acc);
                    acc = filled = 0;
                }
            }
            if (filled > 0)
                b.u8(acc << (8 - filled));
        } else {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb c = sourceAt(x, y);
                if (l.bits == 24)
                    b.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
                else if (l.bits == 16)
                    b.u16(static_cast<int>(directPixel(l, x, y)));
                else
                    b.u32(directPixel(l, x, y));
            }
        }
        while ((b.data().size() - start) % 4 != 0)
            b.u8(0);
    }
    if (l.compression == 1 || l.compression == 2)
        b.u8(0).u8(1);
    return b;
}

QByteArray bmpFile(const Layout& l) {
    const QByteArray pixels = pixelData(l);
    Bytes palette;
    if (l.bits <= 8)
        for (int i = 0; i < (1 << l.bits); ++i) {
            const QRgb c = i < 16 ? paletteColour(i) : qRgb(0, 0, 0);
            palette.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
            if (l.headerSize != 12)
                palette.u8(0);
        }
    Bytes info;
    if (l.headerSize == 12) {
        info.u32(12).u16(kWidth).u16(kHeight).u16(1).u16(l.bits);
    } else {
        info.u32(static_cast<std::uint32_t>(l.headerSize))
            .u32(kWidth)
            .u32(static_cast<std::uint32_t>(l.topDown ? -kHeight : kHeight))
            .u16(1)
            .u16(l.bits)
            .u32(static_cast<std::uint32_t>(l.compression))
            .u32(static_cast<std::uint32_t>(pixels.size()))
            .u32(2835)
            .u32(2835)
            .u32(0)
            .u32(0);
        if (l.headerSize == 40 && l.compression == 3)
            info.u32(l.masks[0]).u32(l.masks[1]).u32(l.masks[2]);
        if (l.headerSize >= 56)
            info.u32(l.masks[0]).u32(l.masks[1]).u32(l.masks[2]).u32(l.masks[3]);
        if (l.headerSize > 56)
            info.raw(QByteArray(l.headerSize - 56, '\0'));
    }
    const QByteArray body = info.data() + palette.data() + pixels;
    if (l.bare)
        return body;
    const int offset = 14 + info.data().size() + palette.data().size();
    return Bytes()
        .u8('B')
        .u8('M')
        .u32(static_cast<std::uint32_t>(14 + body.size()))
        .u32(0)
        .u32(static_cast<std::uint32_t>(offset))
        .raw(body);
}

const Layout kLayouts[] = {
    {"palette_1_bit", 40, 1, 0, {}, false, false, true},
    {"palette_4_bit", 40, 4, 0, {}, false, false, true},
    {"palette_8_bit_top_down", 40, 8, 0, {}, true, false, true},
    {"rle8", 40, 8, 1, {}, false, false, true},
    {"rle4", 40, 4, 2, {}, false, false, true},
    {"rgb_16_bit_555", 40, 16, 0, {0x7C00, 0x03E0, 0x001F, 0}, false, false, true},
    {"fields_16_bit_565", 40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}, false, false, true},
    {"rgb_24_bit", 40, 24, 0, {}, false, false, true},
    {"rgb_24_bit_top_down", 40, 24, 0, {}, true, false, true},
    {"rgb_32_bit_fourth_byte_ignored", 40, 32, 0, {0xFF0000, 0xFF00, 0xFF, 0}, false, false, false},
    {"core_8_bit", 12, 8, 0, {}, false, false, true},
    {"core_24_bit", 12, 24, 0, {}, false, false, true},
    {"v3_5551", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, false, false, false},
    {"v3_4444", 56, 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, false, false, false},
    {"v3_565", 56, 16, 3, {0xF800, 0x07E0, 0x001F, 0}, false, false, false},
    {"v3_x888", 56, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0}, false, false, false},
    {"v3_8888_top_down", 56, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, true, false, false},
    {"v4_8888", 108, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false, false, true},
    {"v5_5551", 124, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, false, false, false},
    {"v5_1010102",
     124,
     32,
     3,
     {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
     false,
     false,
     false},
    {"bare_40_8_bit", 40, 8, 0, {}, false, true, false},
    {"bare_40_565", 40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}, false, true, false},
    {"bare_56_5551", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, false, true, false},
    {"bare_108_rle8", 108, 8, 1, {}, false, true, false},
    {"bare_124_8888_top_down", 124, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, true, true, false},
};

void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.name;
}

class BmpLayout : public testing::TestWithParam<Layout> {};

TEST_P(BmpLayout, DecodesToTheEncodedColoursAndTheHeaderAgrees) {
    const Layout& l = GetParam();
    // Bare bitmaps are named as a clipboard dump may be, so that only their content types them.
    // ImageMagick widens short channels by its own rounding: one level apart at most.
    pictures::expectFileReadsAs(l.bare ? QStringLiteral("clip.dat") : QStringLiteral("p.bmp"),
                                bmpFile(l),
                                {.picture = expectedPicture(l),
                                 .type = FileType::Bmp,
                                 .alpha = hasAlpha(l),
                                 .magick = l.magick ? std::optional<int>(1) : std::nullopt});
}

INSTANTIATE_TEST_SUITE_P(Layouts, BmpLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& param) {
                             return std::string(param.param.name);
                         });

// An 8-bit run-length file of `width` x `height` whose data is `rle`.
QByteArray rle8File(int width, int height, const QByteArray& rle) {
    Bytes b;
    b.u8('B').u8('M').u32(14 + 40 + 8 + rle.size()).u32(0).u32(14 + 40 + 8);
    b.u32(40)
        .u32(width)
        .u32(height)
        .u16(1)
        .u16(8)
        .u32(1)
        .u32(rle.size())
        .u32(0)
        .u32(0)
        .u32(2)
        .u32(0);
    b.u32(0).u32(0x00FFFFFF);
    return b.raw(rle);
}

struct Refusal {
    const char* name;
    QByteArray file;
    std::int64_t budget;
    const char* reason;
};

TEST(Bmp, RefusesDataThatDoesNotFitItsHeader) {
    const Layout rgb24{"", 40, 24, 0, {}, false, false, false};
    const QByteArray whole = bmpFile(rgb24);
    QByteArray jpeg = whole;
    jpeg[30] = 4; // compression: an embedded JPEG
    // Moves of 255 rows that end below the last of its 18803 rows, as in a real broken file.
    Bytes below;
    below.bytes({0, 2, 10, 0});
    for (int i = 0; i < 74; ++i)
        below.bytes({0, 2, 0, 255});
    const Refusal cases[] = {
        {"run past the end of a row", rle8File(8, 8, Bytes().bytes({9, 1, 0, 1})),
         imaging::kOpenBudget, "run-length data goes beyond the 8 x 8 picture"},
        {"literal past the end of a row", rle8File(4, 2, Bytes().bytes({0, 5, 1, 1, 1, 1, 1, 0})),
         imaging::kOpenBudget, "run-length data goes beyond the 4 x 2 picture"},
        {"move below the picture", rle8File(2554, 18803, below), imaging::kOpenBudget,
         "run-length data goes beyond the 2554 x 18803 picture"},
        {"move past the right edge", rle8File(4, 4, Bytes().bytes({0, 2, 5, 0})),
         imaging::kOpenBudget, "run-length data goes beyond the 4 x 4 picture"},
        {"literal cut short", rle8File(8, 2, Bytes().bytes({0, 6, 1, 1})), imaging::kOpenBudget,
         "truncated run-length data"},
        {"raw rows cut short", whole.left(whole.size() - 20), imaging::kOpenBudget,
         "truncated: the pixels need"},
        {"over the memory budget", whole, 100, "more than the 0 MB allowed"},
        {"embedded JPEG", jpeg, imaging::kOpenBudget, "not a BMP picture of a supported layout"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        imaging::DecodeOptions options;
        options.memoryBudget = c.budget;
        const imaging::Decoded decoded = imaging::decodeBmp(c.file, options);
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.error.contains(QLatin1String(c.reason))) << qPrintable(decoded.error);
    }
}

// ImageMagick's run-length writer encodes whole stored rows, padding included: such runs are
// read (the padding dropped), and the picture matches ImageMagick's own reading of it.
TEST(Bmp, RunsMayCoverTheRowPaddingOnly) {
    // Width 9: a row is stored on 12 bytes, so a run of 9 then 3 fills it exactly.
    const imaging::Decoded padded =
        imaging::decodeBmp(rle8File(9, 1, Bytes().bytes({9, 1, 3, 0, 0, 1})), {});
    ASSERT_TRUE(padded.ok()) << qPrintable(padded.error);
    QImage white(9, 1, QImage::Format_RGB32);
    white.fill(0xFFFFFFFF);
    EXPECT_TRUE(pictures::samePixels(padded.image, white))
        << qPrintable(pictures::describe(padded.image));
    EXPECT_FALSE(imaging::decodeBmp(rle8File(9, 1, Bytes().bytes({9, 1, 4, 0, 0, 1})), {}).ok());

    const char* convert = "/usr/bin/convert"; // ImageMagick, installed by scripts/deps.sh
    ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(convert))) << "ImageMagick is missing";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("rle.bmp"));
    const QString theirs = folder.filePath(QStringLiteral("theirs.png"));
    ASSERT_EQ(pictures::runConvert(folder.path(),
                                   {QStringLiteral("-size"), QStringLiteral("29x11"),
                                    QStringLiteral("gradient:red-blue"), QStringLiteral("-colors"),
                                    QStringLiteral("200"), QStringLiteral("-type"),
                                    QStringLiteral("Palette"), QStringLiteral("-compress"),
                                    QStringLiteral("RLE"), QStringLiteral("BMP3:") + path}),
              0);
    ASSERT_EQ(
        // An 8-bit BMP has no alpha; ImageMagick's run-length reader leaves some pixels' alpha
        // to whatever its memory held.
        pictures::runConvert(folder.path(), {path, QStringLiteral("-alpha"), QStringLiteral("off"),
                                             QStringLiteral("PNG32:") + theirs}),
        0);
    const imaging::LoadResult ours = imaging::loadImage(path);
    ASSERT_TRUE(ours.ok()) << qPrintable(ours.error);
    EXPECT_TRUE(pictures::samePixels(ours.image, QImage(theirs)))
        << "largest difference "
        << pictures::largestDifference(ours.image,
                                       QImage(theirs).convertToFormat(QImage::Format_ARGB32));
}

// A bare bitmap has no magic: the header reader takes a file for one only when its header is
// consistent, and leaves other bytes that start with a header size alone.
TEST(Bmp, BareBitmapIsRecognisedOnlyFromAConsistentHeader) {
    const Layout base{"", 40, 8, 0, {}, false, true, false};
    const QByteArray good = bmpFile(base);
    ASSERT_EQ(imaging::readInfo(good).type, FileType::Bmp);
    struct Change {
        const char* name;
        int offset;
        QByteArray bytes;
    };
    const Change changes[] = {
        {"header size 41", 0, Bytes().u32(41)},
        {"header size 12", 0, Bytes().u32(12)},
        {"two planes", 12, Bytes().u16(2)},
        {"7 bits", 14, Bytes().u16(7)},
        {"run-length of 24 bits", 14, Bytes().u16(24).u32(1)},
        {"compression 9", 16, Bytes().u32(9)},
        {"width 0", 4, Bytes().u32(0)},
        {"height 0", 8, Bytes().u32(0)},
        {"1000 colours", 32, Bytes().u32(1000)},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = good;
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        EXPECT_FALSE(imaging::isBareDib(bytes));
        EXPECT_NE(imaging::readInfo(bytes).type, FileType::Bmp);
    }
    // Text that happens to start with '(' and three zero bytes is not a bitmap either.
    static const char text[] = "(\0\0\0hello, world, this is not a picture at all";
    EXPECT_NE(imaging::readInfo(QByteArray(text, sizeof text - 1)).type, FileType::Bmp);
}

} // namespace

// An alpha mask the file gives is taken as written even when no pixel fills it: such a picture
// is wholly transparent, as ImageMagick reads it (16-bit A1R5G5B5 and A4R4G4B4, checked by
// hand as it cannot write these 56-byte headers to PNG; 32-bit with the alpha in any byte).
// Only icons, whose plain 32-bit pixels are assumed to carry alpha, are opaque then (IcoTest).
TEST(Bmp, AlphaMaskThatNoPixelFillsIsTakenAsWritten) {
    const Layout layouts[] = {
        {"v3_a1r5g5b5", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}, false, false, false},
        {"v3_a4r4g4b4", 56, 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, false, false, false},
        {"v4_abgr", 108, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, false, false, true},
        {"v5_rgba", 124, 32, 3, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, true, false, true},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        QByteArray file = bmpFile(l);
        const qsizetype pixels =
            static_cast<unsigned char>(file[10]) | static_cast<unsigned char>(file[11]) << 8;
        const qsizetype stride = (kWidth * l.bits + 31) / 32 * 4;
        const int bytes = l.bits / 8;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int i = 0; i < bytes; ++i) {
                    const qsizetype at = pixels + y * stride + x * bytes + i;
                    file[at] = static_cast<char>(file[at] & ~(l.masks[3] >> (8 * i)));
                }
        QImage transparent(kWidth, kHeight, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        pictures::expectFileReadsAs(QStringLiteral("p.bmp"), file,
                                    {.picture = transparent,
                                     .type = FileType::Bmp,
                                     .alpha = true,
                                     .magick = l.magick ? std::optional<int>(0) : std::nullopt});
    }
}

// A palette of more colours than the depth can index is refused (an 8-bit file declaring
// 0xFF000006 colours, or 257), as ImageMagick refuses it too; the most the depth allows reads.
TEST(Bmp, PaletteLargerThanTheDepthIsRefused) {
    const Layout l = {"palette", 40, 8, 0, {}, false, false, false};
    constexpr int kColoursField = 14 + 32;
    for (const std::uint32_t colours : {0xFF000006u, 257u, 256u}) {
        SCOPED_TRACE(colours);
        QByteArray file = bmpFile(l);
        file.replace(kColoursField, 4, Bytes().u32(colours).data());
        EXPECT_EQ(imaging::decodeBmp(file, {}).ok(), colours <= 256);
    }
}
