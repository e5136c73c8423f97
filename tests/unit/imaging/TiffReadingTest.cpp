// TIFF layouts that other writers produce: turned pictures, G3 fax without end-of-line codes,
// 16-bit colour with alpha and old-style JPEG. Files are written through libtiff itself, or
// byte by byte when libtiff refuses to write them.
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/Orientation.h"
#include "imaging/codecs/TiffCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct TiffFields {
    int width = 0, height = 0;
    int bits = 8, samples = 1;
    int photometric = PHOTOMETRIC_MINISBLACK;
    int compression = COMPRESSION_NONE;
    int orientation = ORIENTATION_TOPLEFT;
    int extraSample = -1; // EXTRASAMPLE_* of a fourth sample
    int faxMode = -1;     // libtiff's FAXMODE_* pseudo-tag, for CCITT writing
    int fillOrder = FILLORDER_MSB2LSB;
    int rowsPerStrip = 4;
};

// Writes a one-page TIFF through libtiff, `row` giving the stored bytes of each row.
QByteArray writeTiff(const TiffFields& f,
                     const std::function<void(std::vector<std::uint8_t>&, int)>& row) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tif"));
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, f.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, f.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, f.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, f.samples);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, f.photometric);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, f.compression);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, f.orientation);
    TIFFSetField(tif, TIFFTAG_FILLORDER, f.fillOrder);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, f.rowsPerStrip);
    if (f.extraSample >= 0) {
        const std::uint16_t extra[] = {static_cast<std::uint16_t>(f.extraSample)};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    if (f.faxMode >= 0)
        TIFFSetField(tif, TIFFTAG_FAXMODE, f.faxMode);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(TIFFScanlineSize(tif)));
    for (int y = 0; y < f.height; ++y) {
        std::fill(bytes.begin(), bytes.end(), 0);
        row(bytes, y);
        TIFFWriteScanline(tif, bytes.data(), static_cast<std::uint32_t>(y), 0);
    }
    TIFFClose(tif);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

imaging::Decoded decode(const QByteArray& bytes) {
    return imaging::decodeTiff(QByteArrayView(bytes), imaging::DecodeOptions{});
}

QSize headerSize(const QByteArray& bytes) {
    const imaging::ImageInfo info = imaging::readInfo(QByteArrayView(bytes));
    return {info.width, info.height};
}

// --- Orientation --------------------------------------------------------------------------

// Where the stored pixel of row r and column c of a stored w x h raster is seen, from the TIFF 6.0
// wording of each value: the visual side that row 0 and column 0 stand for.
QPoint seenAt(int orientation, int r, int c, int w, int h) {
    switch (orientation) {
    case 2:
        return {w - 1 - c, r}; // row 0 top, column 0 right
    case 3:
        return {w - 1 - c, h - 1 - r}; // row 0 bottom, column 0 right
    case 4:
        return {c, h - 1 - r}; // row 0 bottom, column 0 left
    case 5:
        return {r, c}; // row 0 left, column 0 top
    case 6:
        return {h - 1 - r, c}; // row 0 right, column 0 top
    case 7:
        return {h - 1 - r, w - 1 - c}; // row 0 right, column 0 bottom
    case 8:
        return {r, w - 1 - c}; // row 0 left, column 0 bottom
    default:
        return {c, r};
    }
}

TEST(TiffOrientation, EveryValueTurnsThePictureAndTheHeaderAgrees) {
    constexpr int w = 5, h = 3;
    auto grey = [](int r, int c) { return 10 + r * 60 + c * 9; };
    // 8-bit grey goes through libtiff's RGBA interface, 16-bit RGB is read sample by sample.
    for (const bool rgb16 : {false, true})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            TiffFields f;
            f.width = w;
            f.height = h;
            f.orientation = orientation;
            if (rgb16) {
                f.bits = 16;
                f.samples = 3;
                f.photometric = PHOTOMETRIC_RGB;
            }
            const QByteArray file = writeTiff(f, [&](std::vector<std::uint8_t>& row, int r) {
                for (int c = 0; c < w; ++c)
                    if (rgb16) {
                        const auto v = static_cast<std::uint16_t>(grey(r, c) * 257);
                        const std::uint16_t s[3] = {v, v, v};
                        std::memcpy(row.data() + 6 * c, s, sizeof s);
                    } else {
                        row[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(grey(r, c));
                    }
            });
            const imaging::Decoded decoded = decode(file);
            ASSERT_TRUE(decoded.ok()) << orientation << ": " << qPrintable(decoded.error);
            const QSize turned = orientation >= 5 ? QSize(h, w) : QSize(w, h);
            ASSERT_EQ(decoded.image.size(), turned) << orientation;
            EXPECT_EQ(headerSize(file), turned) << orientation;
            EXPECT_EQ(imaging::uprightSize(QSize(w, h), orientation), turned) << orientation;
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c)
                    EXPECT_EQ(qGray(decoded.image.pixel(seenAt(orientation, r, c, w, h))),
                              grey(r, c))
                        << "rgb16 " << rgb16 << " orientation " << orientation << " stored row "
                        << r << " column " << c;
        }
}

// A fax page stored sideways stays a 1-bit picture once turned.
TEST(TiffOrientation, SidewaysFaxIsTurnedAndStaysBlackAndWhite) {
    constexpr int w = 21, h = 9;
    auto black = [](int r, int c) { return (r * 3 + c) % 5 == 0 || c == 0; };
    TiffFields f;
    f.width = w;
    f.height = h;
    f.bits = 1;
    f.photometric = PHOTOMETRIC_MINISWHITE;
    f.compression = COMPRESSION_CCITTFAX4;
    f.orientation = ORIENTATION_LEFTBOT;
    const QByteArray file = writeTiff(f, [&](std::vector<std::uint8_t>& row, int r) {
        for (int c = 0; c < w; ++c)
            if (black(r, c))
                row[static_cast<std::size_t>(c / 8)] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
    });
    const imaging::Decoded decoded = decode(file);
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    EXPECT_EQ(decoded.image.depth(), 1);
    ASSERT_EQ(decoded.image.size(), QSize(h, w));
    EXPECT_EQ(headerSize(file), QSize(h, w));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            EXPECT_EQ(qGray(decoded.image.pixel(seenAt(8, r, c, w, h))) < 128, black(r, c))
                << r << "," << c;
}

// --- G3 fax without end-of-line codes -----------------------------------------------------

TEST(TiffFaxG3, RowsWithOrWithoutEndOfLineCodesDecode) {
    // Wide enough for make-up codes; rows all white, all black, and of many short runs.
    constexpr int w = 150, h = 11;
    auto black = [](int r, int c) {
        if (r == 0)
            return false;
        if (r == 1)
            return true;
        return (c * c + 7 * r) % 11 < 4 || (c > 70 && c < 140 && r % 3 == 0);
    };
    struct Case {
        const char* name;
        int faxMode; // -1: libtiff's default, end-of-line codes before every row
        int fillOrder;
    };
    const Case cases[] = {
        {"with_eol", -1, FILLORDER_MSB2LSB},
        {"no_eol", FAXMODE_NOEOL | FAXMODE_NORTC, FILLORDER_MSB2LSB},
        {"no_eol_byte_aligned", FAXMODE_NOEOL | FAXMODE_NORTC | FAXMODE_BYTEALIGN,
         FILLORDER_MSB2LSB},
        {"no_eol_lsb_first", FAXMODE_NOEOL | FAXMODE_NORTC, FILLORDER_LSB2MSB},
    };
    for (const Case& k : cases) {
        TiffFields f;
        f.width = w;
        f.height = h;
        f.bits = 1;
        f.photometric = PHOTOMETRIC_MINISWHITE;
        f.compression = COMPRESSION_CCITTFAX3;
        f.faxMode = k.faxMode;
        f.fillOrder = k.fillOrder;
        f.rowsPerStrip = 6;
        const QByteArray file = writeTiff(f, [&](std::vector<std::uint8_t>& row, int r) {
            for (int c = 0; c < w; ++c)
                if (black(r, c))
                    row[static_cast<std::size_t>(c / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (c % 8));
        });
        const imaging::Decoded decoded = decode(file);
        ASSERT_TRUE(decoded.ok()) << k.name << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(w, h)) << k.name;
        EXPECT_EQ(decoded.image.depth(), 1) << k.name;
        int wrong = 0;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                wrong += (qGray(decoded.image.pixel(c, r)) < 128) != black(r, c);
        EXPECT_EQ(wrong, 0) << k.name;
    }
}

// --- 16-bit colour with alpha ---------------------------------------------------------------

int to8(int v16) {
    return static_cast<int>((std::int64_t{v16} * 255 + 32767) / 65535);
}

TEST(TiffSixteenBitAlpha, ChannelsRoundToTheNearestLevelAndAlphaIsHandledByItsKind) {
    // Samples just below and above the half-way points of the 8-bit levels, alphas from
    // transparent to opaque.
    struct Pixel {
        int r, g, b, a;
    };
    const Pixel pixels[] = {
        {257 * 10 + 128, 257 * 10 + 129, 257 * 200 + 128, 65535},
        {65535, 0, 257 * 99 + 129, 65535},
        {257 * 120 + 128, 257 * 33 + 129, 1000, 257 * 128 + 128},
        {40000, 20000, 60000, 257 * 200 + 129},
        {3000, 2000, 1000, 257 * 7},
        {12345, 23456, 34567, 0},
    };
    constexpr int n = static_cast<int>(std::size(pixels));
    for (const int kind : {EXTRASAMPLE_UNASSALPHA, EXTRASAMPLE_ASSOCALPHA}) {
        const bool associated = kind == EXTRASAMPLE_ASSOCALPHA;
        // Associated alpha stores the colour multiplied by the alpha.
        auto stored = [&](const Pixel& p, int c) {
            return associated ? static_cast<int>((std::int64_t{c} * p.a + 32767) / 65535) : c;
        };
        TiffFields f;
        f.width = n;
        f.height = 2;
        f.bits = 16;
        f.samples = 4;
        f.photometric = PHOTOMETRIC_RGB;
        f.compression = COMPRESSION_LZW;
        f.extraSample = kind;
        const QByteArray file = writeTiff(f, [&](std::vector<std::uint8_t>& row, int) {
            for (int x = 0; x < n; ++x) {
                const Pixel& p = pixels[x];
                const std::uint16_t s[4] = {static_cast<std::uint16_t>(stored(p, p.r)),
                                            static_cast<std::uint16_t>(stored(p, p.g)),
                                            static_cast<std::uint16_t>(stored(p, p.b)),
                                            static_cast<std::uint16_t>(p.a)};
                std::memcpy(row.data() + 8 * x, s, sizeof s);
            }
        });
        const imaging::Decoded decoded = decode(file);
        ASSERT_TRUE(decoded.ok()) << kind << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(n, 2));
        const QImage plain = decoded.image.convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < n; ++x) {
            const Pixel& p = pixels[x];
            const QRgb got = plain.pixel(x, 1);
            EXPECT_EQ(qAlpha(got), to8(p.a)) << kind << " pixel " << x;
            if (to8(p.a) == 0)
                continue;
            // The colour as stored, brought back to its unmultiplied value when associated.
            auto expected = [&](int c) {
                if (!associated)
                    return to8(c);
                const int s = stored(p, c);
                return to8(static_cast<int>(
                    std::min<std::int64_t>(65535, (std::int64_t{s} * 65535 + p.a / 2) / p.a)));
            };
            EXPECT_EQ(qRed(got), expected(p.r)) << kind << " pixel " << x;
            EXPECT_EQ(qGreen(got), expected(p.g)) << kind << " pixel " << x;
            EXPECT_EQ(qBlue(got), expected(p.b)) << kind << " pixel " << x;
        }
    }
}

// --- Old-style JPEG -------------------------------------------------------------------------

TEST(TiffOldJpeg, IsRefusedCleanly) {
    // An 8 x 8 YCbCr page of compression 6 whose one strip and interchange stream are a few
    // bytes of nothing.
    struct Entry {
        int tag, type, count;
        std::uint32_t value;
    };
    const Entry entries[] = {
        {256, 3, 1, 8},  {257, 3, 1, 8},   {258, 3, 1, 8},   {259, 3, 1, 6},
        {262, 3, 1, 6},  {273, 4, 1, 200}, {277, 3, 1, 3},   {278, 3, 1, 8},
        {279, 4, 1, 16}, {512, 3, 1, 1},   {513, 4, 1, 200}, {514, 4, 1, 16},
    };
    pictures::Bytes b;
    b.bytes({'I', 'I'}).u16(42).u32(8).u16(static_cast<int>(std::size(entries)));
    for (const Entry& e : entries) {
        b.u16(e.tag).u16(e.type).u32(static_cast<std::uint32_t>(e.count));
        if (e.type == 3)
            b.u16(static_cast<int>(e.value)).u16(0);
        else
            b.u32(e.value);
    }
    b.u32(0);
    QByteArray file = b;
    file.resize(200, '\0');
    file.append(QByteArray::fromHex("ffd8ffdb0043000102030405060708090a0b0c0d"));
    const imaging::Decoded decoded = decode(file);
    EXPECT_FALSE(decoded.ok());
    EXPECT_TRUE(decoded.error.contains(QStringLiteral("old-style JPEG in TIFF is not supported")))
        << qPrintable(decoded.error);
    EXPECT_EQ(headerSize(file), QSize(8, 8));
}

} // namespace
