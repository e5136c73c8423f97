// Icon and cursor files written byte by byte by the test: bitmaps of every depth with their
// 1-bit mask, 32-bit pictures with alpha used or left at zero, version 5 headers with a colour
// profile in several places, cursors, PNG entries and directories of several pictures. Each
// decodes to the colours encoded, masked pixels transparent, which ImageMagick confirms where
// it reads the layout as meant; damaged and hostile files are refused with a reason.
#include "Pictures.h"
#include "ReadsAs.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/codecs/IcoCodec.h"
#include "imaging/codecs/PngCodec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using imaging::FileType;
using pictures::Bytes;

constexpr int kWidth = 13; // odd, so that colour and mask rows both need padding
constexpr int kHeight = 7;

enum class Alpha { Used, Zero };                                  // of 32-bit pixels
enum class Profile { None, AfterHeader, AfterPixels, AfterMask }; // of a version 5 header
enum class Stored { Bitmap, Png };

struct Layout {
    const char* name;
    int type; // 1 icon, 2 cursor
    Stored stored;
    int headerSize; // 40, 108 or 124
    int bits;
    Alpha alpha = Alpha::Zero;
    Profile profile = Profile::None;
    bool others = false;   // smaller pictures before and after the one shown
    bool directory = true; // the directory states the real size (else 0, read as 256)
    // ImageMagick reads this layout as meant and serves as a second reference. It refuses
    // 16-bit pictures, reads every info header as if it had 40 bytes, takes the directory's
    // size for the picture's, and shows 32-bit pixels whose alpha is all zero as transparent.
    bool magick = false;
};

QRgb paletteColour(int i) {
    return qRgb((i * 53) % 256, (i * 97 + 40) % 256, (i * 29 + 200) % 256);
}
int indexAt(int x, int y, int colours) {
    return (x / 3 + y * 2) % colours;
}
// Direct colours, with an alpha of 0 on every third diagonal and varied elsewhere.
QRgb sourceAt(int x, int y) {
    return qRgba((x * 19 + y * 7) % 256, (x * 3 + y * 41) % 256, (x * 23 + 128) % 256,
                 (x + y) % 3 == 0 ? 0 : 40 + (x * 37 + y * 11) % 216);
}
// The mask bit of (x, y): it does not follow the alpha above, so that a decoder mixing the two
// shows it.
bool maskedAt(int x, int y) {
    return (x * 3 + y * 5) % 7 == 0;
}
int fiveBits(int value) {
    return (value * 31 + 127) / 255;
}
int spreadFive(int value) {
    return (value * 255 + 15) / 31;
}

QImage expectedPicture(const Layout& l) {
    QImage out(kWidth, kHeight, QImage::Format_ARGB32);
    const bool alpha = l.stored == Stored::Png || (l.bits == 32 && l.alpha == Alpha::Used);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = sourceAt(x, y);
            QRgb colour = qRgb(qRed(c), qGreen(c), qBlue(c));
            if (l.stored == Stored::Bitmap && l.bits <= 8)
                colour = paletteColour(indexAt(x, y, 1 << std::min(l.bits, 4)));
            else if (l.bits == 16)
                colour = qRgb(spreadFive(fiveBits(qRed(c))), spreadFive(fiveBits(qGreen(c))),
                              spreadFive(fiveBits(qBlue(c))));
            if (alpha)
                out.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(c)));
            else
                out.setPixel(x, y, maskedAt(x, y) ? 0 : colour);
        }
    return out;
}

QByteArray pngOf(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imaging::encodePng(image, {}, buffer).isEmpty());
    return buffer.data();
}

// `height` rows written by `row`, bottom row first, each padded to 4 bytes.
template <typename Row> QByteArray rows(int height, Row row) {
    Bytes b;
    for (int y = height - 1; y >= 0; --y) {
        const int start = b.data().size();
        row(b, y);
        while ((b.data().size() - start) % 4 != 0)
            b.u8(0);
    }
    return b;
}

// Packs `bits`-bit values of one row most significant first.
void packRow(Bytes& b, int width, int bits, const std::function<int(int)>& value) {
    int acc = 0, filled = 0;
    for (int x = 0; x < width; ++x) {
        acc = acc << bits | value(x);
        filled += bits;
        if (filled == 8) {
            b.u8(acc);
            acc = filled = 0;
        }
    }
    if (filled > 0)
        b.u8(acc << (8 - filled));
}

// The entry's bitmap: info header (its height doubled), palette, colour rows, mask rows, and
// the colour profile where the layout places it.
QByteArray bitmapEntry(const Layout& l, int width = kWidth, int height = kHeight) {
    const int colours = 1 << std::min(l.bits, 4);
    Bytes palette;
    if (l.bits <= 8)
        for (int i = 0; i < (1 << l.bits); ++i) {
            const QRgb c = i < 16 ? paletteColour(i) : qRgb(0, 0, 0);
            palette.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(0);
        }
    const QByteArray pixels = rows(height, [&](Bytes& b, int y) {
        if (l.bits <= 8)
            return packRow(b, width, l.bits, [&](int x) { return indexAt(x, y, colours); });
        for (int x = 0; x < width; ++x) {
            const QRgb c = sourceAt(x, y);
            if (l.bits == 16)
                b.u16(fiveBits(qRed(c)) << 10 | fiveBits(qGreen(c)) << 5 | fiveBits(qBlue(c)));
            else
                b.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
            if (l.bits == 32)
                b.u8(l.alpha == Alpha::Used ? qAlpha(c) : 0);
        }
    });
    const QByteArray mask = rows(height, [&](Bytes& b, int y) {
        packRow(b, width, 1, [&](int x) { return maskedAt(x, y) ? 1 : 0; });
    });
    // Bytes that would show as wrong colours or a wrong mask if read as either.
    const QByteArray profile(20, '\xA5');
    const int pixelsAt = l.headerSize + palette.data().size();
    const int profileAt = l.profile == Profile::AfterHeader ? l.headerSize
                          : l.profile == Profile::AfterPixels
                              ? pixelsAt + pixels.size()
                              : pixelsAt + pixels.size() + mask.size();
    Bytes header;
    header.u32(l.headerSize).u32(width).u32(2 * height).u16(1).u16(l.bits).u32(0);
    header.u32(pixels.size() + mask.size()).u32(2835).u32(2835).u32(0).u32(0);
    if (l.headerSize >= 108) {
        // Masks (unused without bit fields), colour space, end points and gammas.
        header.repeat(0, 16)
            .u32(l.profile == Profile::None ? 0x73524742 : 0x4D424544)
            .repeat(0, 48);
    }
    if (l.headerSize >= 124)
        header.u32(4)
            .u32(l.profile == Profile::None ? 0 : profileAt)
            .u32(l.profile == Profile::None ? 0 : profile.size())
            .u32(0);
    const QByteArray none;
    return header.data() + (l.profile == Profile::AfterHeader ? profile : none) + palette.data() +
           pixels + (l.profile == Profile::AfterPixels ? profile : none) + mask +
           (l.profile == Profile::AfterMask ? profile : none);
}

struct Entry {
    int width, height, bits;
    QByteArray bytes;
};

QByteArray iconFile(int type, const std::vector<Entry>& entries, bool directory = true) {
    Bytes f;
    f.u16(0).u16(type).u16(static_cast<int>(entries.size()));
    int offset = 6 + 16 * static_cast<int>(entries.size());
    for (const Entry& e : entries) {
        f.u8(directory ? e.width : 0).u8(directory ? e.height : 0);
        f.u8(e.bits <= 8 ? (1 << e.bits) % 256 : 0).u8(0);
        if (type == 2)
            f.u16(3).u16(4); // hot spot
        else
            f.u16(1).u16(e.bits);
        f.u32(e.bytes.size()).u32(offset);
        offset += e.bytes.size();
    }
    for (const Entry& e : entries)
        f.raw(e.bytes);
    return f;
}

QByteArray iconFile(const Layout& l) {
    const Entry shown{kWidth, kHeight, l.bits,
                      l.stored == Stored::Png ? pngOf(expectedPicture(l)) : bitmapEntry(l)};
    if (!l.others)
        return iconFile(l.type, {shown}, l.directory);
    // A 1-bit 9 x 9 bitmap before and a 4 x 4 PNG after: smaller, and not to be shown.
    Layout small = l;
    small.bits = 1;
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    return iconFile(l.type, {{9, 9, 1, bitmapEntry(small, 9, 9)}, shown, {4, 4, 32, pngOf(red)}});
}

const Layout kLayouts[] = {
    {"ico_1_bit", 1, Stored::Bitmap, 40, 1, Alpha::Zero, Profile::None, false, true, true},
    {"ico_4_bit", 1, Stored::Bitmap, 40, 4, Alpha::Zero, Profile::None, false, true, true},
    {"ico_8_bit", 1, Stored::Bitmap, 40, 8, Alpha::Zero, Profile::None, false, true, true},
    {"ico_16_bit", 1, Stored::Bitmap, 40, 16, Alpha::Zero, Profile::None, false, true, false},
    {"ico_24_bit", 1, Stored::Bitmap, 40, 24, Alpha::Zero, Profile::None, false, true, true},
    {"ico_32_bit_alpha", 1, Stored::Bitmap, 40, 32, Alpha::Used, Profile::None, false, true, true},
    {"ico_32_bit_alpha_zero", 1, Stored::Bitmap, 40, 32, Alpha::Zero, Profile::None, false, true,
     false},
    {"ico_v4_32_bit_alpha", 1, Stored::Bitmap, 108, 32, Alpha::Used, Profile::None, false, true,
     false},
    {"ico_v5_8_bit", 1, Stored::Bitmap, 124, 8, Alpha::Zero, Profile::None, false, true, false},
    {"ico_v5_24_bit_profile_after_header", 1, Stored::Bitmap, 124, 24, Alpha::Zero,
     Profile::AfterHeader, false, true, false},
    {"ico_v5_8_bit_profile_after_pixels", 1, Stored::Bitmap, 124, 8, Alpha::Zero,
     Profile::AfterPixels, false, true, false},
    {"ico_v5_32_bit_profile_after_mask", 1, Stored::Bitmap, 124, 32, Alpha::Used,
     Profile::AfterMask, false, true, false},
    {"ico_directory_size_wrong", 1, Stored::Bitmap, 40, 24, Alpha::Zero, Profile::None, false,
     false, false},
    {"cur_1_bit", 2, Stored::Bitmap, 40, 1, Alpha::Zero, Profile::None, false, true, true},
    {"cur_32_bit_alpha", 2, Stored::Bitmap, 40, 32, Alpha::Used, Profile::None, false, true, true},
    {"ico_png", 1, Stored::Png, 40, 32, Alpha::Used, Profile::None, false, true, true},
    {"cur_png", 2, Stored::Png, 40, 32, Alpha::Used, Profile::None, false, true, true},
    {"ico_several_entries", 1, Stored::Bitmap, 40, 8, Alpha::Zero, Profile::None, true, true,
     false},
};

void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.name;
}

class IcoLayout : public testing::TestWithParam<Layout> {};

TEST_P(IcoLayout, DecodesToTheEncodedColoursAndTheHeaderAgrees) {
    const Layout& l = GetParam();
    pictures::expectFileReadsAs(l.type == 2 ? QStringLiteral("p.cur") : QStringLiteral("p.ico"),
                                iconFile(l),
                                {.picture = expectedPicture(l),
                                 .type = l.type == 2 ? FileType::Cur : FileType::Ico,
                                 .magick = l.magick ? std::optional<int>(0) : std::nullopt});
}

INSTANTIATE_TEST_SUITE_P(Icons, IcoLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& param) {
                             return std::string(param.param.name);
                         });

// A 24-bit icon of kWidth x kHeight whose entry is `entry` (the whole bitmap when empty).
const Layout kPlain24{
    .name = "plain", .type = 1, .stored = Stored::Bitmap, .headerSize = 40, .bits = 24};
QByteArray plain24(const QByteArray& entry = {}) {
    return iconFile(1, {{kWidth, kHeight, 24, entry.isEmpty() ? bitmapEntry(kPlain24) : entry}});
}
// The same with `bytes` written over the file at `offset`.
QByteArray patched(int offset, const QByteArray& bytes) {
    QByteArray file = plain24();
    return file.replace(offset, bytes.size(), bytes);
}
constexpr int kEntryStart = 6 + 16;
constexpr int kColourBytes = 40 + 40 * kHeight; // header, then rows of 39 bytes padded to 40

TEST(Ico, RefusesDamagedAndHostileFiles) {
    struct Refusal {
        const char* name;
        QByteArray file;
        std::int64_t budget;
        const char* reason;
    };
    const Refusal cases[] = {
        {"colour rows cut short", plain24(bitmapEntry(kPlain24).left(kColourBytes - 50)),
         imaging::kOpenBudget, "truncated: the pixels need 279 bytes, the file holds 230"},
        {"entry beyond the file", patched(6 + 12, Bytes().u32(100000)), imaging::kOpenBudget,
         "not an icon or cursor directory"},
        {"entry longer than the file", patched(6 + 8, Bytes().u32(100000)), imaging::kOpenBudget,
         "not an icon or cursor directory"},
        {"no entry", patched(4, Bytes().u16(0)), imaging::kOpenBudget,
         "not an icon or cursor directory"},
        {"huge width", patched(kEntryStart + 4, Bytes().u32(100000)), imaging::kOpenBudget,
         "declared size 100000 x 7 is beyond the limits"},
        {"huge height", patched(kEntryStart + 8, Bytes().u32(0x7FFFFFFE)), imaging::kOpenBudget,
         "declared size 13 x 1073741823 is beyond the limits"},
        {"over the memory budget", plain24(), 100, "more than the 0 MB allowed"},
        {"OS/2 core header", patched(kEntryStart, Bytes().u32(12)), imaging::kOpenBudget,
         "picture 1 of the directory is neither a PNG nor a supported bitmap"},
        {"a single row for colours and mask", patched(kEntryStart + 8, Bytes().u32(1)),
         imaging::kOpenBudget, "neither a PNG nor a supported bitmap"},
        {"PNG cut short", iconFile(1, {{4, 4, 32, pngOf(expectedPicture(kPlain24)).left(40)}}),
         imaging::kOpenBudget, ""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        imaging::DecodeOptions options;
        options.memoryBudget = c.budget;
        const imaging::Decoded decoded = imaging::decodeIcon(c.file, options);
        EXPECT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.error.isEmpty());
        EXPECT_TRUE(decoded.error.contains(QLatin1String(c.reason))) << qPrintable(decoded.error);
    }
}

// Writers that drop the mask, or cut it, leave the colours whole: the picture shows opaque.
TEST(Ico, MissingOrCutMaskLeavesThePictureOpaque) {
    const QByteArray whole = bitmapEntry(kPlain24);
    for (const int kept : {kColourBytes, kColourBytes + 10}) {
        SCOPED_TRACE(kept);
        const imaging::Decoded decoded = imaging::decodeIcon(plain24(whole.left(kept)), {});
        ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
        EXPECT_FALSE(decoded.image.hasAlphaChannel());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb c = sourceAt(x, y);
                ASSERT_EQ(decoded.image.pixel(x, y), qRgb(qRed(c), qGreen(c), qBlue(c)))
                    << x << "," << y;
            }
    }
}

} // namespace

// A directory that gives a wrong size for an entry (8 bytes, or 0) is read by the entry's own
// header: the bitmap through its mask, the PNG to its end, bounded by the next entry or the
// file's end. The pixels are those of the same layouts with a right directory, which
// ImageMagick confirms above (it takes the directory's size, so cannot read these).
TEST(Ico, WrongEntrySizeInTheDirectoryIsTakenFromTheEntry) {
    const auto layout = [](const char* name, Stored stored, int bits, Alpha alpha, bool others) {
        return Layout{name, 1, stored, 40, bits, alpha, Profile::None, others, true, false};
    };
    const struct {
        Layout layout;
        int shown;              // the shown entry's place in the directory
        std::uint32_t declared; // the size written for it
    } cases[] = {
        {layout("24-bit bitmap, 8 bytes", Stored::Bitmap, 24, Alpha::Zero, false), 0, 8},
        {layout("32-bit bitmap, 0 bytes", Stored::Bitmap, 32, Alpha::Used, false), 0, 0},
        {layout("8-bit bitmap between others, 8 bytes", Stored::Bitmap, 8, Alpha::Zero, true), 1,
         8},
        {layout("PNG, 8 bytes", Stored::Png, 32, Alpha::Used, false), 0, 8},
        {layout("PNG between others, 8 bytes", Stored::Png, 32, Alpha::Used, true), 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.name);
        QByteArray file = iconFile(c.layout);
        file.replace(6 + 16 * c.shown + 8, 4, Bytes().u32(c.declared).data());
        pictures::expectFileReadsAs(QStringLiteral("p.ico"), file,
                                    {.picture = expectedPicture(c.layout), .type = FileType::Ico});
    }
    // A bitmap whose own header asks for more than lies before the next entry gets no more:
    // its mask, cut there, is left out and the picture shows opaque.
    QByteArray crowded = iconFile(layout("crowded", Stored::Bitmap, 24, Alpha::Zero, true));
    crowded.replace(6 + 16 + 8, 4, Bytes().u32(8).data());
    const std::uint32_t pngAt = static_cast<std::uint8_t>(crowded[6 + 32 + 12]) |
                                static_cast<std::uint8_t>(crowded[6 + 32 + 13]) << 8;
    crowded.replace(6 + 32 + 12, 4, Bytes().u32(pngAt - 10).data()); // the PNG over the mask's end
    const imaging::Decoded decoded = imaging::decodeIcon(crowded, {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    EXPECT_FALSE(decoded.image.hasAlphaChannel());
}
