// TIFF layouts that other writers produce: turned pictures, G3 fax without end-of-line codes
// or with them after the rows, 16-bit colour with alpha and old-style JPEG. Files are written
// through libtiff itself, or byte by byte when libtiff refuses to write them.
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
#include <string>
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
    int group3Options = 0;
};

// Runs `use` on a libtiff handle of a temporary file opened in `mode` (holding `bytes`
// first), and gives the file's bytes afterwards.
QByteArray throughFile(const QByteArray& bytes, const char* mode,
                       const std::function<void(TIFF*)>& use) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tif"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), mode);
    if (!tif)
        return {};
    use(tif);
    TIFFClose(tif);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setFields(TIFF* tif, const TiffFields& f) {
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
    if (f.group3Options != 0)
        TIFFSetField(tif, TIFFTAG_GROUP3OPTIONS, f.group3Options);
    if (f.faxMode >= 0)
        TIFFSetField(tif, TIFFTAG_FAXMODE, f.faxMode);
}

// Writes a one-page TIFF through libtiff, `row` giving the stored bytes of each row.
QByteArray writeTiff(const TiffFields& f,
                     const std::function<void(std::vector<std::uint8_t>&, int)>& row) {
    return throughFile({}, "w", [&](TIFF* tif) {
        setFields(tif, f);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(TIFFScanlineSize(tif)));
        for (int y = 0; y < f.height; ++y) {
            std::fill(bytes.begin(), bytes.end(), 0);
            row(bytes, y);
            TIFFWriteScanline(tif, bytes.data(), static_cast<std::uint32_t>(y), 0);
        }
    });
}

imaging::Decoded decode(const QByteArray& bytes) {
    return imaging::decodeTiff(QByteArrayView(bytes), imaging::DecodeOptions{});
}

QSize headerSize(const QByteArray& bytes) {
    const imaging::ImageInfo info = imaging::readInfo(QByteArrayView(bytes));
    return {info.width, info.height};
}

// A 1-bit page in the fax convention: a set bit is black.
TiffFields blackWhiteFields(int width, int height, int compression) {
    TiffFields f;
    f.width = width;
    f.height = height;
    f.bits = 1;
    f.photometric = PHOTOMETRIC_MINISWHITE;
    f.compression = compression;
    return f;
}

QByteArray writeBlackWhite(const TiffFields& f, const std::function<bool(int r, int c)>& black) {
    return writeTiff(f, [&](std::vector<std::uint8_t>& row, int r) {
        for (int c = 0; c < f.width; ++c)
            if (black(r, c))
                row[static_cast<std::size_t>(c / 8)] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
    });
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
    TiffFields f = blackWhiteFields(w, h, COMPRESSION_CCITTFAX4);
    f.orientation = ORIENTATION_LEFTBOT;
    const QByteArray file = writeBlackWhite(f, black);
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

// The fax pages' bitmap: wide enough for make-up codes; rows all white, all black, and of many
// short runs.
constexpr int kFaxWidth = 150;

bool faxBlack(int r, int c) {
    if (r == 0)
        return false;
    if (r == 1)
        return true;
    return (c * c + 7 * r) % 11 < 4 || (c > 70 && c < 140 && r % 3 == 0);
}

TiffFields faxFields(int height, int faxMode, int fillOrder, int group3Options = 0) {
    TiffFields f = blackWhiteFields(kFaxWidth, height, COMPRESSION_CCITTFAX3);
    f.faxMode = faxMode;
    f.fillOrder = fillOrder;
    f.group3Options = group3Options;
    f.rowsPerStrip = 6;
    return f;
}

// The rows of a decoded fax page that differ from the bitmap (its set bits white instead of
// black when `inverted`), as "first-last" spans.
std::string wrongFaxRows(const QImage& image, bool inverted) {
    std::string spans;
    int first = -1;
    for (int r = 0; r <= image.height(); ++r) {
        bool wrong = false;
        for (int c = 0; r < image.height() && c < kFaxWidth && !wrong; ++c)
            wrong = (qGray(image.pixel(c, r)) < 128) != (faxBlack(r, c) != inverted);
        if (wrong && first < 0)
            first = r;
        if (!wrong && first >= 0) {
            spans += std::to_string(first) + "-" + std::to_string(r - 1) + " ";
            first = -1;
        }
    }
    return spans;
}

void expectFaxBitmap(const QByteArray& file, int height, bool inverted = false) {
    const imaging::Decoded decoded = decode(file);
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    ASSERT_EQ(decoded.image.size(), QSize(kFaxWidth, height));
    EXPECT_EQ(decoded.image.depth(), 1);
    EXPECT_EQ(wrongFaxRows(decoded.image, inverted), "");
}

TEST(TiffFaxG3, RowsWithOrWithoutEndOfLineCodesDecode) {
    constexpr int h = 11;
    struct Case {
        const char* name;
        int faxMode; // -1: libtiff's default, end-of-line codes before every row
        int fillOrder;
        int photometric = PHOTOMETRIC_MINISWHITE;
    };
    const Case cases[] = {
        {"with_eol", -1, FILLORDER_MSB2LSB},
        {"no_eol", FAXMODE_NOEOL | FAXMODE_NORTC, FILLORDER_MSB2LSB},
        {"no_eol_byte_aligned", FAXMODE_NOEOL | FAXMODE_NORTC | FAXMODE_BYTEALIGN,
         FILLORDER_MSB2LSB},
        {"no_eol_lsb_first", FAXMODE_NOEOL | FAXMODE_NORTC, FILLORDER_LSB2MSB},
        // A set bit is white: the bitmap comes out inverted.
        {"no_eol_min_is_black", FAXMODE_NOEOL | FAXMODE_NORTC, FILLORDER_MSB2LSB,
         PHOTOMETRIC_MINISBLACK},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TiffFields f = faxFields(h, k.faxMode, k.fillOrder);
        f.photometric = k.photometric;
        expectFaxBitmap(writeBlackWhite(f, faxBlack), h, k.photometric == PHOTOMETRIC_MINISBLACK);
    }
}

// --- G3 fax with end-of-line codes after the rows, or in some strips only -------------------

// The bits of a G3 strip in coding order, whatever the file's fill order, and back to bytes
// (the last one padded with zeros).
using Bits = std::vector<bool>;

Bits codedBits(const std::vector<std::uint8_t>& bytes, int fillOrder) {
    Bits bits;
    for (const std::uint8_t byte : bytes)
        for (int i = 0; i < 8; ++i)
            bits.push_back((byte >> (fillOrder == FILLORDER_LSB2MSB ? i : 7 - i)) & 1);
    return bits;
}

std::vector<std::uint8_t> codedBytes(const Bits& bits, int fillOrder) {
    std::vector<std::uint8_t> bytes((bits.size() + 7) / 8);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            bytes[i / 8] |= static_cast<std::uint8_t>(
                1 << (fillOrder == FILLORDER_LSB2MSB ? i % 8 : 7 - i % 8));
    return bytes;
}

const Bits kEndOfLine = {false, false, false, false, false, false,
                         false, false, false, false, false, true};

// The strips of a page, as coded bits.
std::vector<Bits> stripBits(const QByteArray& file, int fillOrder) {
    std::vector<Bits> strips;
    throughFile(file, "r", [&](TIFF* tif) {
        for (tstrip_t s = 0; s < TIFFNumberOfStrips(tif); ++s) {
            std::vector<std::uint8_t> raw(static_cast<std::size_t>(TIFFRawStripSize(tif, s)));
            TIFFReadRawStrip(tif, s, raw.data(), static_cast<tmsize_t>(raw.size()));
            strips.push_back(codedBits(raw, fillOrder));
        }
    });
    return strips;
}

// A G3 page made of the given strips, as they are.
QByteArray writeFaxStrips(TiffFields f, const std::vector<Bits>& strips) {
    f.faxMode = FAXMODE_NORTC; // libtiff adds nothing to the strips on closing
    return throughFile({}, "w", [&](TIFF* tif) {
        setFields(tif, f);
        for (std::size_t s = 0; s < strips.size(); ++s) {
            std::vector<std::uint8_t> bytes = codedBytes(strips[s], f.fillOrder);
            TIFFWriteRawStrip(tif, static_cast<tstrip_t>(s), bytes.data(),
                              static_cast<tmsize_t>(bytes.size()));
        }
    });
}

// A strip written with an end-of-line code before every row, without the first one (and the
// fill bits before it): its rows end with end-of-line codes instead, except the last.
Bits withoutFirstEndOfLine(Bits bits) {
    const auto one = std::find(bits.begin(), bits.end(), true);
    EXPECT_GE(one - bits.begin(), 11) << "a strip that does not start with an end-of-line code";
    bits.erase(bits.begin(), one + 1);
    return bits;
}

Bits followedBy(Bits bits, const Bits& more) {
    bits.insert(bits.end(), more.begin(), more.end());
    return bits;
}

// Pages that libtiff's own decoder misreads: the rows of every strip but the first one of the
// page need an end-of-line code before them, and libtiff skips whatever comes before the first
// code of a strip.
TEST(TiffFaxG3, EndOfLineCodesAfterTheRowsOrInSomeStripsOnly) {
    constexpr int h = 23; // strips of 6, 6, 6 and 5 rows
    // libtiff's writings of the bitmap, strip by strip: end-of-line codes before every row, the
    // same with fill bits making every end-of-line code end on a byte, bare rows, bare rows
    // that start on a byte.
    struct Writings {
        std::vector<Bits> eol, eolFilled, bare, aligned;
    };
    struct Case {
        const char* name;
        int fillOrder;
        int group3Options;
        std::function<Bits(const Writings&, std::size_t strip, std::size_t last)> strip;
    };
    const Case cases[] = {
        // Every strip: row EOL row EOL ... row.
        {"eol_after_rows", FILLORDER_MSB2LSB, 0,
         [](const Writings& w, std::size_t s, std::size_t) {
             return withoutFirstEndOfLine(w.eol[s]);
         }},
        {"eol_after_rows_lsb_first", FILLORDER_LSB2MSB, 0,
         [](const Writings& w, std::size_t s, std::size_t) {
             return withoutFirstEndOfLine(w.eol[s]);
         }},
        {"eol_after_rows_fill_bits", FILLORDER_MSB2LSB, GROUP3OPT_FILLBITS,
         [](const Writings& w, std::size_t s, std::size_t) {
             return withoutFirstEndOfLine(w.eolFilled[s]);
         }},
        // One T.4 stream (EOL row EOL row ... row, then six EOL codes: the return to control)
        // cut into strips after end-of-line codes: only the first strip starts with one.
        {"one_stream_cut_after_eol", FILLORDER_MSB2LSB, 0,
         [](const Writings& w, std::size_t s, std::size_t last) {
             Bits rows = s == 0 ? w.eol[s] : withoutFirstEndOfLine(w.eol[s]);
             for (int i = 0; i < (s == last ? 6 : 1); ++i)
                 rows = followedBy(rows, kEndOfLine);
             return rows;
         }},
        // The first strip without any end-of-line code, the others with them.
        {"bare_strip_then_eol_strips", FILLORDER_MSB2LSB, 0,
         [](const Writings& w, std::size_t s, std::size_t) {
             return s == 0 ? w.bare[s] : w.eol[s];
         }},
        // Each strip in another way: bare, bare on bytes, EOL before rows, EOL after rows.
        {"strips_of_every_kind", FILLORDER_MSB2LSB, 0,
         [](const Writings& w, std::size_t s, std::size_t) {
             switch (s) {
             case 0:
                 return w.bare[s];
             case 1:
                 return w.aligned[s];
             case 2:
                 return w.eol[s];
             default:
                 return withoutFirstEndOfLine(w.eol[s]);
             }
         }},
    };
    for (const Case& k : cases) {
        auto writing = [&](int faxMode, int group3Options) {
            return stripBits(
                writeBlackWhite(faxFields(h, faxMode, k.fillOrder, group3Options), faxBlack),
                k.fillOrder);
        };
        const Writings w{writing(-1, 0), writing(-1, GROUP3OPT_FILLBITS),
                         writing(FAXMODE_NOEOL | FAXMODE_NORTC, 0),
                         writing(FAXMODE_NOEOL | FAXMODE_NORTC | FAXMODE_BYTEALIGN, 0)};
        ASSERT_EQ(w.eol.size(), 4U) << k.name;
        std::vector<Bits> strips;
        for (std::size_t s = 0; s < w.eol.size(); ++s)
            strips.push_back(k.strip(w, s, w.eol.size() - 1));
        SCOPED_TRACE(k.name);
        expectFaxBitmap(writeFaxStrips(faxFields(h, -1, k.fillOrder, k.group3Options), strips), h);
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
