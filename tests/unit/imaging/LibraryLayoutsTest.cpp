// Layouts that only other writers produce, written here through libtiff and libpng
// themselves: tiles, 16 bits, palettes, grey with alpha, and compressions our writers never use.
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <png.h>
#include <tiffio.h>

#include <functional>
#include <vector>

namespace {

// The expected picture: a small gradient whose red, green and blue vary with x, y and both.
constexpr int kWidth = 40, kHeight = 35;
// The ramps stay within one byte: at x 39, y 34 red is 234, green 238 and blue 219, so no sample
// is ever clamped.
int redAt(int x, int) { return x * 6; }
int greenAt(int, int y) { return y * 7; }
int blueAt(int x, int y) { return (x + y) * 3; }

struct TiffLayout {
    const char* name;
    int samples; // 1 grey, 3 RGB, 4 RGBA (unassociated alpha)
    int bits;    // 8 or 16
    int compression;
    bool tiled;
    // With one 8-bit sample, each byte is an index whose map entry is the grey of that same level,
    // so it decodes like the grey layouts.
    bool palette; // 8-bit palette of the 256 greys
};

// Writes the gradient as page one in layout l, then a 4 by 4 black page after it, and returns path
// unchanged.
QString writeTiff(const QString& path, const TiffLayout& l) {
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, l.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, l.samples);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, l.compression);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, l.palette       ? PHOTOMETRIC_PALETTE
                                           : l.samples == 1 ? PHOTOMETRIC_MINISBLACK
                                                            : PHOTOMETRIC_RGB);
    // The fourth sample is unassociated alpha, so colours are not premultiplied; as every alpha
    // written is 255, the decoded colours must equal the gradient.
    if (l.samples == 4) {
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    if (l.palette) {
        std::vector<std::uint16_t> map(256);
        // Map entries are 16-bit, so level i becomes i * 257, with 255 giving 65535; one table for
        // all three channels keeps every entry grey.
        for (int i = 0; i < 256; ++i)
            map[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i * 257);
        TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    const int bytes = l.bits / 8;
    // Grey layouts store the red ramp, and sample 3 is an opaque 255. At 16 bits, 234 becomes 234
    // * 257 = 60138, whose high and low bytes are both 234, so it scales back exactly.
    auto sampleAt = [&](int x, int y, int s) {
        const int v = l.samples == 1 ? redAt(x, y) : s == 0 ? redAt(x, y) : s == 1 ? greenAt(x, y)
                                                     : s == 2 ? blueAt(x, y) : 255;
        return l.bits == 16 ? v * 257 : v;
    };
    auto fill = [&](std::uint8_t* out, int x, int y) {
        for (int s = 0; s < l.samples; ++s) {
            const int v = sampleAt(x, y, s);
            // Copied in host byte order, which is the order libtiff expects in the buffers it
            // writes.
            if (bytes == 2) {
                const auto w = static_cast<std::uint16_t>(v);
                std::memcpy(out + 2 * s, &w, 2);
            } else {
                out[s] = static_cast<std::uint8_t>(v);
            }
        }
    };
    const int pixel = bytes * l.samples;
    if (l.tiled) {
        // Tiles of 16 cover 40 by 35 in three columns and three rows; the last column holds 8 real
        // pixels and the last row 3.
        const int tile = 16;
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(tile * tile * pixel));
        for (int ty = 0; ty < kHeight; ty += tile)
            for (int tx = 0; tx < kWidth; tx += tile) {
                // Cleared for each tile so the padding of an edge tile is zero, not pixels left
                // over from the previous tile.
                std::fill(buffer.begin(), buffer.end(), 0);
                for (int y = 0; y < tile && ty + y < kHeight; ++y)
                    for (int x = 0; x < tile && tx + x < kWidth; ++x)
                        fill(buffer.data() + (y * tile + x) * pixel, tx + x, ty + y);
                TIFFWriteTile(tif, buffer.data(), static_cast<std::uint32_t>(tx),
                              static_cast<std::uint32_t>(ty), 0, 0);
            }
    } else {
        // 35 rows make five strips of 8, the last of 3; compressed scanlines must be written in
        // increasing row order.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 8);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(kWidth * pixel));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                fill(row.data() + x * pixel, x, y);
            TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0);
        }
    }
    // A second page that must not be shown.
    TIFFWriteDirectory(tif);
    // TIFFWriteDirectory started a fresh directory, so this page has only the tags set here, with
    // default strips and no compression.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 4);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 4);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    // A loader that showed this black page instead of the first would fail the size and pixel
    // checks.
    std::uint8_t blank[4] = {};
    for (std::uint32_t y = 0; y < 4; ++y)
        TIFFWriteScanline(tif, blank, y, 0);
    TIFFClose(tif);
    return path;
}

// One-sample layouts, the palette included, expect the red ramp on all three channels; every
// expected pixel is opaque.
QImage expectedPicture(int samples) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, samples == 1 ? qRgb(redAt(x, y), redAt(x, y), redAt(x, y))
                                              : qRgb(redAt(x, y), greenAt(x, y), blueAt(x, y)));
    return image;
}

TEST(TiffLayouts, FirstPageOfEveryLayoutDecodes) {
    const TiffLayout layouts[] = {
        {"rgb_lzw_strips", 3, 8, COMPRESSION_LZW, false, false},
        {"rgb_deflate_tiles", 3, 8, COMPRESSION_ADOBE_DEFLATE, true, false},
        {"rgb_16_bit", 3, 16, COMPRESSION_NONE, false, false},
        {"rgba_unassociated_tiles", 4, 8, COMPRESSION_PACKBITS, true, false},
        {"grey_16_bit_lzw", 1, 16, COMPRESSION_LZW, false, false},
        {"grey_tiles", 1, 8, COMPRESSION_NONE, true, false},
        {"palette", 1, 8, COMPRESSION_LZW, false, true},
    };
    for (const TiffLayout& l : layouts) {
        QTemporaryDir folder;
        const QString path = writeTiff(folder.filePath(QStringLiteral("l.tif")), l);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << l.name << ": " << qPrintable(loaded.error);
        // Zero difference means an exact match, so 16-bit samples must come back exactly as the
        // 8-bit ramp.
        EXPECT_EQ(pictures::largestDifference(loaded.image, expectedPicture(l.samples)), 0) << l.name;
        // The header is read from the file alone; it must agree with the decoded size and report
        // the file's own depth and samples, such as 16 and 1 for grey_16_bit_lzw.
        const imaging::ImageInfo info = imaging::readFileInfo(path);
        EXPECT_EQ(QSize(info.width, info.height), loaded.image.size()) << l.name;
        EXPECT_EQ(info.bitsPerSample, l.bits) << l.name;
        EXPECT_EQ(info.samplesPerPixel, l.samples) << l.name;
    }
}

// --- PNG through libpng's own writer ---------------------------------------------------------
struct PngLayout {
    const char* name;
    int colourType;
    int depth;
    bool interlaced;
    // Called between the header and png_write_info, so chunks such as PLTE and tRNS are placed
    // before the image data.
    std::function<void(png_structp, png_infop)> extra; // palette, transparency...
    // Fills one empty row with its packed bytes at the layout's depth; writePng calls it once per
    // row, in order.
    std::function<void(std::vector<std::uint8_t>&, int y)> row;
    QImage expected;
};

// libpng write callback: the io pointer is the QByteArray handed to png_set_write_fn, and each
// block is appended to it.
extern "C" void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data),
                                                          static_cast<qsizetype>(length));
}
extern "C" void flushPng(png_structp) {}

// png_write_image takes whole rows and does the Adam7 passes itself, so interlaced layouts need no
// reordering here.
QByteArray writePng(const PngLayout& l, int width, int height) {
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendPng, flushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), l.depth,
                 l.colourType, l.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (l.extra)
        l.extra(png, info);
    png_write_info(png, info);
    // Each row is filled before its pointer is taken, and the outer vector is never resized
    // afterwards, so every pointer stays valid until png_write_image.
    std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(height));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y) {
        l.row(rows[static_cast<std::size_t>(y)], y);
        pointers.push_back(rows[static_cast<std::size_t>(y)].data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngLayouts, EveryColourTypeAndDepthDecodes) {
    // A width of 9 leaves the last byte of a packed row partly used: 5 bytes at 4 bits, 3 bytes at
    // 2 bits.
    constexpr int w = 9, h = 5;
    auto image = [](std::function<QRgb(int, int)> colour) {
        QImage out(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.setPixel(x, y, colour(x, y));
        return out;
    };
    const PngLayout layouts[] = {
        {"rgb_16_bit_interlaced", PNG_COLOR_TYPE_RGB, 16, true, {},
         [](std::vector<std::uint8_t>& r, int y) {
             // Each 16-bit sample is two equal bytes, so v becomes v * 257 and scales back to v
             // exactly.
             for (int x = 0; x < w; ++x)
                 for (const int v : {x * 20, y * 40, 200})
                     r.insert(r.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
         },
         image([](int x, int y) { return qRgb(x * 20, y * 40, 200); })},
        {"palette_with_transparency", PNG_COLOR_TYPE_PALETTE, 4, false,
         [](png_structp png, png_infop info) {
             png_color palette[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
             png_set_PLTE(png, info, palette, 3);
             // Index 0 is fully transparent and index 1 half transparent; index 2 has no tRNS
             // entry, so it stays opaque.
             png_byte alpha[2] = {0, 128};
             png_set_tRNS(png, info, alpha, 2, nullptr);
         },
         [](std::vector<std::uint8_t>& r, int y) {
             // Two 4-bit indices per byte, the even x in the high nibble; with w 9 that is 5
             // bytes, and x 3 goes in the low nibble of byte 1.
             r.assign((w + 1) / 2, 0);
             for (int x = 0; x < w; ++x)
                 r[static_cast<std::size_t>(x / 2)] |=
                     static_cast<std::uint8_t>(((x + y) % 3) << (x % 2 == 0 ? 4 : 0));
         },
         image([](int x, int y) {
             const int i = (x + y) % 3;
             return i == 0 ? qRgba(255, 0, 0, 0) : i == 1 ? qRgba(0, 255, 0, 128) : qRgb(0, 0, 255);
         })},
        {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {},
         [](std::vector<std::uint8_t>& r, int y) {
             for (int x = 0; x < w; ++x)
                 r.insert(r.end(), {static_cast<std::uint8_t>(x * 25), static_cast<std::uint8_t>(y * 60)});
         },
         image([](int x, int y) { return qRgba(x * 25, x * 25, x * 25, y * 60); })},
        {"grey_2_bit", PNG_COLOR_TYPE_GRAY, 2, true, {},
         [](std::vector<std::uint8_t>& r, int) {
             // Four 2-bit levels per byte, the first in the top bits; level 3 scales to 255, so
             // level 2 at x 2 is expected as 170.
             r.assign((w + 3) / 4, 0);
             for (int x = 0; x < w; ++x)
                 r[static_cast<std::size_t>(x / 4)] |= static_cast<std::uint8_t>((x % 4) << (6 - 2 * (x % 4)));
         },
         image([](int x, int) { return qRgb((x % 4) * 85, (x % 4) * 85, (x % 4) * 85); })},
        {"grey_with_transparent_level", PNG_COLOR_TYPE_GRAY, 8, false,
         [](png_structp png, png_infop info) {
             png_color_16 transparent{};
             transparent.gray = 0;
             // Grey level 0 is the one transparent value; only column 0 has x * 30 equal to 0.
             png_set_tRNS(png, info, nullptr, 0, &transparent);
         },
         [](std::vector<std::uint8_t>& r, int) {
             for (int x = 0; x < w; ++x)
                 r.push_back(static_cast<std::uint8_t>(x * 30));
         },
         image([](int x, int) { return x == 0 ? qRgba(0, 0, 0, 0) : qRgb(x * 30, x * 30, x * 30); })},
    };
    for (const PngLayout& l : layouts) {
        const QByteArray file = writePng(l, w, h);
        // The PNG decoder runs on the bytes directly, and the header must report the file's depth,
        // such as 4 for the palette, rather than the decoded one.
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Png, file, {});
        ASSERT_TRUE(decoded.ok()) << l.name << ": " << qPrintable(decoded.error);
        EXPECT_EQ(pictures::largestDifference(decoded.image, l.expected), 0)
            << l.name << ": " << qPrintable(pictures::describe(decoded.image));
        const imaging::ImageInfo info = imaging::readInfo(file);
        EXPECT_EQ(info.bitsPerSample, l.depth) << l.name;
    }
}

} // namespace
