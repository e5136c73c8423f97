// GIF layouts that encoders other than giflib's write, from files built byte by byte with the
// test's own LZW encoder: colour tables only beside each image, a code table used full without
// a clear code, and a first frame made of several images without delay.
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/codecs/GifCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

using Indexes = std::vector<int>;
using Table = std::vector<QRgb>;

constexpr QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF;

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
    GifBuilder& image(int left, int top, int width, int height, const Indexes& pixels,
                      const Table& local = {}, int clearAfter = 0) {
        b_.u8(0x2C).u16(left).u16(top).u16(width).u16(height);
        b_.u8(local.empty() ? 0 : 0x80 | (tableBits(local) - 1));
        putTable(local);
        b_.raw(lzw(pixels, std::max(2, tableBits(local.empty() ? global_ : local)), clearAfter));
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

// A picture from one character per pixel, rows separated by '/': R G B W, '.' transparent.
QImage drawn(const char* rows) {
    const QList<QByteArray> lines = QByteArray(rows).split('/');
    QImage image(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()),
                 QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = lines[y][x];
            image.setPixel(x, y, c == 'R' ? R : c == 'G' ? G : c == 'B' ? B : c == 'W' ? W : 0);
        }
    return image;
}

void expectPixels(const QByteArray& file, const QImage& expected) {
    const imaging::Decoded decoded = imaging::decodeGif(file, {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    EXPECT_TRUE(pictures::samePixels(decoded.image, expected))
        << "got  " << qPrintable(pictures::describe(decoded.image)) << "\nwant "
        << qPrintable(pictures::describe(expected));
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

    // No table anywhere is still refused.
    const imaging::Decoded none =
        imaging::decodeGif(GifBuilder(2, 1).image(0, 0, 2, 1, {0, 1}, {}).withTrailer(), {});
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(none.error.contains(QLatin1String("colour table"))) << qPrintable(none.error);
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

// Images without delay before the first one with a delay make up the first frame; the
// disposal of each applies only when another image follows.
TEST(GifLayouts, FirstFrameComposedOfImagesWithoutDelay) {
    const Table colours = {R, G, B, W};
    const Indexes red(8, 0), greenSquare(4, 1), blueSquare(4, 2);
    // A 4 x 2 screen filled by a red image without delay, disposed of as given.
    const auto overRed = [&](int disposal) {
        return GifBuilder(4, 2, colours).control(0, disposal).image(0, 0, 4, 2, red);
    };
    const struct {
        const char* name;
        QByteArray file;
        const char* expected;
    } cases[] = {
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
        expectPixels(c.file, drawn(c.expected));
    }
}

// A later image that cannot be read spoils the frame as a cut first image does.
TEST(GifLayouts, BrokenLaterImageIsRefused) {
    const QByteArray whole = GifBuilder(4, 2, {R, G, B, W})
                                 .control(0, 1)
                                 .image(0, 0, 4, 2, Indexes(8, 0))
                                 .control(0, 0)
                                 .image(0, 0, 4, 2, {0, 1, 2, 3, 3, 2, 1, 0})
                                 .withTrailer();
    // Cut inside the second image's codes.
    const imaging::Decoded cut = imaging::decodeGif(whole.left(whole.size() - 5), {});
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(cut.error.isEmpty());
    // A second image with an index beyond the table of two colours.
    const QByteArray beyond = GifBuilder(2, 1, {R, G})
                                  .control(0, 1)
                                  .image(0, 0, 2, 1, {0, 1})
                                  .image(0, 0, 2, 1, {1, 3})
                                  .withTrailer();
    const imaging::Decoded refused = imaging::decodeGif(beyond, {});
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QLatin1String("colour table"))) << qPrintable(refused.error);
}

} // namespace
