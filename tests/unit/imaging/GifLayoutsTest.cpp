// GIF layouts that encoders other than giflib's write, from files built byte by byte with the
// test's own LZW encoder: colour tables only beside each image or nowhere, a code table used
// full without a clear code, minimum code sizes above 8, the picture shown from the first image
// alone, and an animation frame made of several images without delay.
#include "Pictures.h"
#include "ReadsAs.h"

#include "imaging/HeaderReader.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/GifFrames.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

using Indexes = std::vector<int>;
using Table = std::vector<QRgb>;

constexpr QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

// The bits of a table's size field: the table holds 2^(bits) entries, at least 2.
int tableBits(const Table& table) {
    int bits = 1;
    while ((std::size_t{1} << bits) < table.size())
        ++bits;
    return bits;
}

// LZW codes of `pixels` in data sub-blocks. Once the code table holds 4096 entries it is used
// on as it is; `clearAfter` full-table codes later a clear code starts a new table (0: never).
QByteArray lzw(const Indexes& pixels, int minCodeSize, int clearAfter = 0) {
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::unordered_map<int, int> table; // (prefix code << 8 | pixel) to code
    int next = end + 1, width = minCodeSize + 1, fullCodes = 0;
    QByteArray bytes;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        while (count >= 8) {
            bytes.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    const auto restart = [&] {
        put(clear);
        table.clear();
        next = end + 1;
        width = minCodeSize + 1;
        fullCodes = 0;
    };
    restart();
    int prefix = -1;
    for (const int pixel : pixels) {
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        const auto found = table.find(prefix << 8 | pixel);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        if (next < 4096) {
            if (next >= (1 << width))
                ++width;
            table[prefix << 8 | pixel] = next++;
        } else if (clearAfter > 0 && ++fullCodes == clearAfter) {
            restart();
        }
        prefix = pixel;
    }
    put(prefix);
    put(end);
    if (count > 0)
        bytes.append(static_cast<char>(bits & 0xFF));
    QByteArray out(1, static_cast<char>(minCodeSize));
    for (qsizetype i = 0; i < bytes.size(); i += 255) {
        const QByteArray block = bytes.mid(i, 255);
        out.append(static_cast<char>(block.size())).append(block);
    }
    out.append('\0');
    return out;
}

// A GIF built record by record.
class GifBuilder {
public:
    GifBuilder(int width, int height, const Table& global = {}) {
        b_.raw("GIF89a").u16(width).u16(height);
        b_.u8(global.empty() ? 0 : 0x80 | (tableBits(global) - 1)).u8(0).u8(0);
        putTable(global);
    }
    GifBuilder& control(int delay, int disposal, int transparent = -1) {
        b_.u8(0x21).u8(0xF9).u8(4).u8(disposal << 2 | (transparent >= 0 ? 1 : 0)).u16(delay);
        b_.u8(transparent >= 0 ? transparent : 0).u8(0);
        return *this;
    }
    // `codeSize` 0: the smallest the colour table allows.
    GifBuilder& image(int left, int top, int width, int height, const Indexes& pixels,
                      const Table& local = {}, int clearAfter = 0, int codeSize = 0) {
        b_.u8(0x2C).u16(left).u16(top).u16(width).u16(height);
        b_.u8(local.empty() ? 0 : 0x80 | (tableBits(local) - 1));
        putTable(local);
        const int smallest = std::max(2, tableBits(local.empty() ? global_ : local));
        b_.raw(lzw(pixels, codeSize > 0 ? codeSize : smallest, clearAfter));
        return *this;
    }
    QByteArray withTrailer() const { return QByteArray(b_).append(';'); }
    QByteArray withoutTrailer() const { return b_; }

private:
    void putTable(const Table& table) {
        if (table.empty())
            return;
        if (global_.empty())
            global_ = table;
        for (std::size_t i = 0; i < (std::size_t{1} << tableBits(table)); ++i) {
            const QRgb c = i < table.size() ? table[i] : 0;
            b_.u8(qRed(c)).u8(qGreen(c)).u8(qBlue(c));
        }
    }
    pictures::Bytes b_;
    Table global_; // the table that sets the code size of images without their own
};

// A picture from one character per pixel, rows separated by '/': R G B W K, '.' transparent.
QImage drawn(const char* rows) {
    const QList<QByteArray> lines = QByteArray(rows).split('/');
    QImage image(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()),
                 QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = lines[y][x];
            image.setPixel(x, y,
                           c == 'R'   ? R
                           : c == 'G' ? G
                           : c == 'B' ? B
                           : c == 'W' ? W
                           : c == 'K' ? K
                                      : 0);
        }
    return image;
}

// A file and the picture it shows, as drawn() reads it.
struct DrawnCase {
    const char* name;
    QByteArray file;
    const char* expected;
};
const Table colours = {R, G, B, W}; // the table most files here use

void expectSame(const QImage& got, const QImage& expected) {
    EXPECT_TRUE(pictures::samePixels(got, expected))
        << "got  " << qPrintable(pictures::describe(got)) << "\nwant "
        << qPrintable(pictures::describe(expected));
}

void expectPixels(const QByteArray& file, const QImage& expected) {
    const imaging::Decoded decoded = imaging::decodeGif(file, {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    expectSame(decoded.image, expected);
}

// The first frame of the animation (GifFrames), as the preview window plays it.
void expectFirstFrame(const QByteArray& file, const QImage& expected) {
    imaging::GifFrames frames(file, {});
    const std::optional<imaging::GifFrame> first = frames.next();
    ASSERT_TRUE(first) << qPrintable(frames.error());
    expectSame(first->screen, expected);
}

// Without a global table every image brings its own; the first frame uses its own table, and
// the header reader gives that table's depth.
TEST(GifLayouts, ColourTablesOnlyBesideEachImage) {
    const QByteArray twoTables = GifBuilder(4, 2)
                                     .control(10, 0)
                                     .image(0, 0, 4, 2, {0, 1, 1, 0, 1, 0, 0, 1}, {R, G})
                                     .control(10, 0)
                                     .image(0, 0, 4, 2, {0, 0, 0, 0, 0, 0, 0, 0}, {B, W})
                                     .withTrailer();
    expectPixels(twoTables, drawn("RGGR/GRRG"));
    EXPECT_EQ(imaging::readInfo(twoTables).bitsPerSample, 1);

    const QByteArray oneImage =
        GifBuilder(2, 2).image(0, 0, 2, 2, {3, 2, 1, 0}, {R, G, B, W}).withTrailer();
    expectPixels(oneImage, drawn("WB/GR"));
    const imaging::ImageInfo info = imaging::readInfo(oneImage);
    EXPECT_EQ(info.type, imaging::FileType::Gif);
    EXPECT_EQ(info.bitsPerSample, 2);
    EXPECT_EQ(QSize(info.width, info.height), QSize(2, 2));
}

// With no colour table anywhere the indexes read as black and white, as the format recommends;
// a later image without its own table takes the global table, or that default.
TEST(GifLayouts, NoColourTableAtAllIsBlackAndWhite) {
    expectPixels(GifBuilder(3, 1).image(0, 0, 3, 1, {0, 1, 0}).withTrailer(), drawn("KWK"));
    const GifBuilder localThenNone = GifBuilder(2, 1)
                                         .control(5, 0)
                                         .image(0, 0, 2, 1, {0, 1}, {R, G})
                                         .control(5, 0)
                                         .image(0, 0, 2, 1, {1, 0});
    const QByteArray file = localThenNone.withTrailer();
    imaging::GifFrames frames(file, {});
    const std::optional<imaging::GifFrame> first = frames.next();
    const std::optional<imaging::GifFrame> second = frames.next();
    ASSERT_TRUE(first && second) << qPrintable(frames.error());
    expectSame(first->screen, drawn("RG"));
    expectSame(second->screen, drawn("WK"));
    expectFirstFrame(GifBuilder(2, 1, {B, R})
                         .control(0, 0)
                         .image(0, 0, 2, 1, {1, 0}, {G, W})
                         .image(1, 0, 1, 1, {0})
                         .withTrailer(),
                     drawn("WB"));
    // An index beyond the two default colours is refused as beyond any table.
    const imaging::Decoded beyond =
        imaging::decodeGif(GifBuilder(2, 1).image(0, 0, 2, 1, {0, 3}).withTrailer(), {});
    EXPECT_FALSE(beyond.ok());
    EXPECT_TRUE(beyond.error.contains(QLatin1String("colour table"))) << qPrintable(beyond.error);
}

// Noisy pictures fill the 4096-entry code table quickly; encoders then go on with the full
// table and send a clear code later, or never.
TEST(GifLayouts, FullCodeTableWithoutClearCode) {
    Table table;
    for (int i = 0; i < 256; ++i)
        table.push_back(qRgb(i, 255 - i, (i * 37) & 0xFF));
    const struct {
        const char* name;
        int width, height, colours, clearAfter;
    } cases[] = {
        {"256 colours, no clear code", 640, 400, 256, 0},
        {"4 colours, no clear code", 500, 300, 4, 0},
        {"256 colours, clear code 700 codes after the table is full", 640, 400, 256, 700},
        {"2 colours, clear code 3000 codes after the table is full", 400, 400, 2, 3000},
    };
    std::mt19937 random(77);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Indexes pixels(static_cast<std::size_t>(c.width) * c.height);
        for (int& p : pixels)
            p = static_cast<int>(random() % static_cast<unsigned>(c.colours));
        const Table used(table.begin(), table.begin() + c.colours);
        const QByteArray file = GifBuilder(c.width, c.height, used)
                                    .image(0, 0, c.width, c.height, pixels, {}, c.clearAfter)
                                    .withTrailer();
        QImage expected(c.width, c.height, QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                expected.setPixel(x, y, used[static_cast<std::size_t>(pixels[y * c.width + x])]);
        expectPixels(file, expected);
    }
}

// In the animation, images without delay before the first one with a delay make up the first
// frame; the disposal of each applies only when another image follows.
TEST(GifLayouts, AnimationFrameComposedOfImagesWithoutDelay) {
    const Indexes red(8, 0), greenSquare(4, 1), blueSquare(4, 2);
    // A 4 x 2 screen filled by a red image without delay, disposed of as given.
    const auto overRed = [&](int disposal) {
        return GifBuilder(4, 2, colours).control(0, disposal).image(0, 0, 4, 2, red);
    };
    const DrawnCase cases[] = {
        {"a delay on the first image: that image alone",
         GifBuilder(4, 2, colours)
             .control(5, 0)
             .image(0, 0, 4, 2, red)
             .image(0, 0, 2, 2, greenSquare)
             .withTrailer(),
         "RRRR/RRRR"},
        {"two images without delay, to the end",
         overRed(1).control(0, 0).image(2, 0, 2, 2, greenSquare).withTrailer(), "RRGG/RRGG"},
        {"no control extensions at all, to the end",
         GifBuilder(4, 2, colours)
             .image(0, 0, 2, 2, greenSquare)
             .image(2, 0, 2, 2, blueSquare)
             .withTrailer(),
         "GGBB/GGBB"},
        {"stops at the first image with a delay",
         overRed(1)
             .control(8, 1)
             .image(0, 0, 2, 2, greenSquare)
             .control(0, 1)
             .image(2, 0, 2, 2, blueSquare)
             .withTrailer(),
         "GGRR/GGRR"},
        {"transparent pixels of a later image leave the screen as it was",
         overRed(1).control(0, 0, 3).image(0, 0, 4, 2, {3, 1, 3, 2, 1, 3, 3, 3}).withTrailer(),
         "RGRB/GRRR"},
        {"disposal 2 clears the image's area before the next",
         overRed(2).control(0, 0).image(1, 0, 2, 1, {1, 2}).withTrailer(), ".GB./...."},
        {"disposal 3 puts back what was under the image",
         overRed(1)
             .control(0, 3)
             .image(0, 0, 2, 2, greenSquare)
             .control(4, 0)
             .image(3, 1, 1, 1, {3})
             .withTrailer(),
         "RRRR/RRRW"},
        {"disposal 3 of the first image gives back the empty screen",
         overRed(3).control(3, 0).image(1, 1, 2, 1, {1, 2}).withTrailer(), "..../.GB."},
        {"disposal of the last image does not apply",
         overRed(1).control(0, 2).image(0, 0, 2, 1, {2, 2}).withTrailer(), "BBRR/RRRR"},
        {"an image beyond the screen is cut at its edge",
         overRed(1).control(0, 0).image(3, 1, 2, 2, {1, 2, 2, 2}).withTrailer(), "RRRR/RRRG"},
        {"a file without trailer keeps the images drawn",
         overRed(1).control(0, 0).image(0, 1, 1, 1, {3}).withoutTrailer(), "RRRR/WRRR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectFirstFrame(c.file, drawn(c.expected));
    }
}

// The picture is the first image alone on the logical screen, whatever follows without delay,
// as ImageMagick's first frame shows it (checked once by hand: a red screen under a later
// green image without delay reads red).
TEST(GifLayouts, PictureIsTheFirstImageAlone) {
    const Indexes red(8, 0), greenSquare(4, 1), blueSquare(4, 2);
    const DrawnCase cases[] = {
        {"a later image without delay is not drawn",
         GifBuilder(4, 2, colours)
             .control(0, 1)
             .image(0, 0, 4, 2, red)
             .control(0, 0)
             .image(2, 0, 2, 2, greenSquare)
             .withTrailer(),
         "RRRR/RRRR"},
        {"no control extensions: the screen beyond the first image shows through",
         GifBuilder(4, 2, colours)
             .image(0, 0, 2, 2, greenSquare)
             .image(2, 0, 2, 2, blueSquare)
             .withTrailer(),
         "GG../GG.."},
        {"its transparent index shows through",
         GifBuilder(4, 2, colours)
             .control(0, 0, 3)
             .image(0, 0, 4, 2, {3, 1, 3, 2, 1, 3, 3, 3})
             .image(0, 0, 4, 2, red)
             .withTrailer(),
         ".G.B/G..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectPixels(c.file, drawn(c.expected));
    }
    const imaging::Decoded covered = imaging::decodeGif(cases[0].file, {});
    ASSERT_TRUE(covered.ok());
    EXPECT_FALSE(covered.image.hasAlphaChannel());
}

// A later image that cannot be read spoils its animation frame as a cut first image does; the
// picture, the first image alone, does not depend on it.
TEST(GifLayouts, BrokenLaterImageSpoilsItsAnimationFrame) {
    const QByteArray whole = GifBuilder(4, 2, {R, G, B, W})
                                 .control(0, 1)
                                 .image(0, 0, 4, 2, Indexes(8, 0))
                                 .control(0, 0)
                                 .image(0, 0, 4, 2, {0, 1, 2, 3, 3, 2, 1, 0})
                                 .withTrailer();
    // Cut inside the second image's codes.
    const QByteArray cut = whole.left(whole.size() - 5);
    // A second image with an index beyond the table of two colours.
    const QByteArray beyond = GifBuilder(2, 1, {R, G})
                                  .control(0, 1)
                                  .image(0, 0, 2, 1, {0, 1})
                                  .image(0, 0, 2, 1, {1, 3})
                                  .withTrailer();
    for (const QByteArray& file : {cut, beyond}) {
        imaging::GifFrames frames(file, {});
        EXPECT_FALSE(frames.next());
        EXPECT_FALSE(frames.error().isEmpty());
    }
    imaging::GifFrames frames(beyond, {});
    frames.next();
    EXPECT_TRUE(frames.error().contains(QLatin1String("colour table")))
        << qPrintable(frames.error());
    expectPixels(cut, drawn("RRRR/RRRR"));
    expectPixels(beyond, drawn("RG"));
}

// Minimum code sizes above 8, which the format allows up to 11, read as ImageMagick reads
// them: noisy pixels fill the code table up to 12-bit codes and beyond. 12 is refused.
TEST(GifLayouts, MinimumCodeSizesAboveEight) {
    std::mt19937 random(11);
    Indexes pixels(64 * 48);
    for (int& p : pixels)
        p = static_cast<int>(random() % 4);
    QImage expected(64, 48, QImage::Format_RGB32);
    for (int i = 0; i < 64 * 48; ++i)
        expected.setPixel(i % 64, i / 64, colours[static_cast<std::size_t>(pixels[i])]);
    for (const int codeSize : {9, 10, 11}) {
        SCOPED_TRACE(codeSize);
        const QByteArray file = GifBuilder(64, 48, colours)
                                    .control(0, 0)
                                    .image(0, 0, 64, 48, pixels, {}, 0, codeSize)
                                    .withTrailer();
        pictures::expectFileReadsAs(
            QStringLiteral("wide.gif"), file,
            {.picture = expected, .type = imaging::FileType::Gif, .alpha = false, .magick = 0});
        // An image with a wide code size in the middle of an animation, between giflib's.
        const QByteArray animation = GifBuilder(64, 48, colours)
                                         .control(5, 0)
                                         .image(0, 0, 64, 48, Indexes(64 * 48, 0))
                                         .control(5, 0)
                                         .image(0, 0, 64, 48, pixels, {}, 0, codeSize)
                                         .control(5, 0)
                                         .image(0, 0, 1, 1, {3})
                                         .withTrailer();
        imaging::GifFrames frames(animation, {});
        frames.next();
        const std::optional<imaging::GifFrame> wide = frames.next();
        ASSERT_TRUE(wide) << qPrintable(frames.error());
        expectSame(wide->screen, expected);
        const std::optional<imaging::GifFrame> last = frames.next();
        ASSERT_TRUE(last) << qPrintable(frames.error());
        EXPECT_EQ(last->screen.pixel(0, 0), W);
    }
    QByteArray twelve = GifBuilder(2, 1, colours).image(0, 0, 2, 1, {0, 1}).withTrailer();
    constexpr int kCodeSizeAt = 13 + 3 * 4 + 10; // header, table, image descriptor
    ASSERT_EQ(twelve[kCodeSizeAt], 2);
    twelve[kCodeSizeAt] = 12;
    EXPECT_FALSE(imaging::decodeGif(twelve, {}).ok());
}

} // namespace
