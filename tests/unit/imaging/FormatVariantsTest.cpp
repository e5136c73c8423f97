// The layouts of every read format, from files built byte by byte: each decodes to the
// expected pixels, and the header reader gives the same type and size as the full decode.
#include "Pictures.h"
#include "support/FichiersTest.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using imaging::FileType;
using pictures::Bytes;

namespace {

// Colours as 0xAARRGGBB, each fully opaque except T, whose alpha is zero; formats with an alpha
// channel use T for a transparent pixel.
constexpr QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, K = 0xFF000000, W = 0xFFFFFFFF;
constexpr QRgb C = 0xFF00FFFF, Y = 0xFFFFFF00, T = 0x00000000;

// A 3 x 2 picture from its pixels, top row first.
QImage picture3x2(std::initializer_list<QRgb> pixels) {
    // ARGB32 so that an expected picture can hold T's zero alpha.
    QImage image(3, 2, QImage::Format_ARGB32);
    int i = 0;
    for (const QRgb p : pixels) {
        // Column i % 3, row i / 3: with i = 4 the pixel goes to (1, 1), the middle of the bottom
        // row.
        image.setPixel(i % 3, i / 3, p);
        ++i;
    }
    return image;
}

// One case: the bytes of a file, the extension it is written under, the pixels it must decode to
// and the header information it must report.
struct Variant {
    const char* name;
    const char* extension;
    QByteArray file;
    QImage expected;
    // Given as type, width, height, bits per sample and samples per pixel: a 24-bit TGA is 8 bits
    // times 3 samples, a colour-mapped one 8 bits times 1, the index.
    imaging::ImageInfo info;
};

// --- TGA -------------------------------------------------------------------------------
Bytes tgaHeader(int type, int depth, int descriptor, int mapFirst = 0, int mapLength = 0,
                int mapBits = 0) {
    // The 18-byte TGA header: no image ID, a colour map type of 1 only when a map is given, then
    // the map's first index, length and entry size.
    Bytes b;
    b.u8(0).u8(mapLength > 0 ? 1 : 0).u8(type).u16(mapFirst).u16(mapLength).u8(mapBits);
    // Origin 0,0, size 3 x 2, pixel depth, then the descriptor: 0x20 stores rows top-down, 0x10
    // pixels right to left, and the low four bits count alpha bits, so 0x28 is top-down with 8
    // alpha bits.
    b.u16(0).u16(0).u16(3).u16(2).u8(depth).u8(descriptor);
    return b;
}

// Type 2 is raw true colour, 1 raw colour-mapped, 9 and 11 run-length colour-mapped and grey;
// colour bytes come blue first. In run-length data a byte with its high bit set repeats the next
// value (low bits + 1) times, otherwise that many + 1 raw values follow: in the grey case 0x83
// gives four whites over both rows and 0x01 two blacks; in the mapped case 0x82 gives three of
// index 2, red.
std::vector<Variant> tgaVariants() {
    std::vector<Variant> v;
    // 24 bits, raw, bottom-left origin: the bottom row comes first.
    v.push_back({"tga_24_raw_bottom_up", "tga",
                 tgaHeader(2, 24, 0x00)
                     .bytes({0, 0, 0, 255, 255, 255, 0, 255, 255})  // K W Y
                     .bytes({0, 0, 255, 0, 255, 0, 255, 0, 0}),     // R G B
                 picture3x2({R, G, B, K, W, Y}),
                 {FileType::Tga, 3, 2, 8, 3}});
    // 32 bits with alpha, top-left origin.
    v.push_back({"tga_32_alpha_top_down", "tga",
                 tgaHeader(2, 32, 0x28)
                     .bytes({0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 0, 0})
                     .bytes({255, 255, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}),
                 picture3x2({R, G, T, C, K, W}),
                 {FileType::Tga, 3, 2, 8, 4}});
    // 16 bits (5-5-5), right-to-left and top-down.
    v.push_back({"tga_16_right_to_left", "tga",
                 tgaHeader(2, 16, 0x30)
                     .u16(0x001F).u16(0x03E0).u16(0x7C00)  // B G R, stored right to left
                     .u16(0x7FFF).u16(0x0000).u16(0x7FE0), // W K Y
                 picture3x2({R, G, B, Y, K, W}),
                 {FileType::Tga, 3, 2, 5, 3}});
    // Grey, run-length: one run crosses the end of the first row.
    v.push_back({"tga_grey_rle_across_rows", "tga",
                 tgaHeader(11, 8, 0x20).bytes({0x83, 255, 0x01, 0, 0}),
                 picture3x2({W, W, W, W, K, K}),
                 {FileType::Tga, 3, 2, 8, 1}});
    // Colour-mapped, run-length, map starting at index 2 with 24-bit entries.
    v.push_back({"tga_mapped_rle", "tga",
                 tgaHeader(9, 8, 0x20, 2, 3, 24)
                     .bytes({0, 0, 255, 0, 255, 0, 255, 0, 0}) // map: R G B
                     .bytes({0x82, 2, 0x02, 3, 4, 2}),
                 picture3x2({R, R, R, G, B, R}),
                 {FileType::Tga, 3, 2, 8, 1}});
    // Colour-mapped, raw, 15-bit entries.
    v.push_back({"tga_mapped_15_bit_entries", "tga",
                 tgaHeader(1, 8, 0x20, 0, 2, 15).u16(0x7C00).u16(0x03E0).bytes({0, 1, 0, 1, 0, 1}),
                 picture3x2({R, G, R, G, R, G}),
                 {FileType::Tga, 3, 2, 8, 1}});
    return v;
}

// --- PCX -------------------------------------------------------------------------------
Bytes pcxHeader(int bits, int planes, int bytesPerLine, bool rle,
                std::initializer_list<QRgb> palette = {}) {
    // A 128-byte PCX header: maker 0x0A, version 5, encoding 1 for run-length, bits per pixel,
    // then the inclusive window 0..2 by 0..1, giving 3 x 2, and 72 dpi.
    Bytes b;
    b.u8(0x0A).u8(5).u8(rle ? 1 : 0).u8(bits).u16(0).u16(0).u16(2).u16(1).u16(72).u16(72);
    // Up to 16 entries fill the 48-byte header palette as red, green, blue; the rest is zero.
    int entries = 0;
    for (const QRgb c : palette) {
        b.u8(qRed(c)).u8(qGreen(c)).u8(qBlue(c));
        ++entries;
    }
    // After a reserved byte come planes, bytes per line and palette info, then 58 filler bytes to
    // reach 128.
    b.repeat(0, 48 - 3 * entries).u8(0).u8(planes).u16(bytesPerLine).u16(1).repeat(0, 58);
    return b;
}

// A PCX line holds what its width needs, padded by a few bytes at most: a 3-pixel 8-bit line
// needs 3 bytes. Lines far longer are refused, so that a small file cannot expand to lines
// much larger than its picture.
TEST(PcxLines, TiedToTheWidth) {
    // At 3 pixels, 2 bytes is too short and 20 already too long; 3 to 19 are read.
    const struct {
        int bytesPerLine;
        bool read;
    } cases[] = {{2, false}, {3, true}, {4, true}, {19, true}, {20, false}, {1000, false}};
    for (const auto& c : cases) {
        // Two raw lines of byte 7, each bytesPerLine long, so the data always matches what the
        // header announces and only the line length decides.
        const QByteArray file = pcxHeader(8, 1, c.bytesPerLine, false).repeat(7, 2 * c.bytesPerLine);
        const imaging::Decoded decoded = imaging::decodeAs(FileType::Pcx, file, {});
        EXPECT_EQ(decoded.ok(), c.read) << c.bytesPerLine << " bytes: " << qPrintable(decoded.error);
        // The header reader must refuse exactly the layouts the decoder refuses, rather than
        // report them as PCX.
        EXPECT_EQ(imaging::readInfo(file).type == FileType::Pcx, c.read) << c.bytesPerLine;
    }
}

// Bits are read most significant first. A run-length byte with its top two bits set, 0xC0 and
// above, repeats the next byte (its low six bits) times, so a literal value of 0xC0 or more must
// be sent as a run of one, as 0xC1 0xC0 does below.
std::vector<Variant> pcxVariants() {
    std::vector<Variant> v;
    // In 1-bit files a set bit is white: 0xA0 gives W K W, 0x40 gives K W K.
    v.push_back({"pcx_1_bit", "pcx", pcxHeader(1, 1, 2, false).bytes({0xA0, 0, 0x40, 0}),
                 picture3x2({W, K, W, K, W, K}), {FileType::Pcx, 3, 2, 1, 1}});
    // 16 colours in four 1-bit planes (indexes 1, 2, 4 / 8, 15, 0), run-length.
    v.push_back({"pcx_4_planes_rle", "pcx",
                 pcxHeader(1, 4, 2, true, {K, R, G, Y, B, T, T, T, C, T, T, T, T, T, T, W})
                     .bytes({0x80, 0, 0x40, 0, 0x20, 0, 0, 0})  // row 0, planes 0..3
                     .bytes({0x40, 0, 0x40, 0, 0x40, 0, 0xC1, 0xC0, 0}), // row 1: 0xC0 as a run
                 picture3x2({R, G, B, C, W, K}), {FileType::Pcx, 3, 2, 4, 1}});
    // 0xE4 splits into the 2-bit indexes 3, 2, 1 (and 0 beyond the width), giving B G R; 0x1B
    // gives K R G.
    v.push_back({"pcx_2_bit", "pcx", pcxHeader(2, 1, 2, false, {K, R, G, B}).bytes({0x1B, 0, 0xE4, 0}),
                 picture3x2({K, R, G, B, G, R}), {FileType::Pcx, 3, 2, 2, 1}});
    // 0x01 0x20 are the nibbles 0, 1, 2, 0; the run 0xC2 0x33 fills the second line with index 3.
    v.push_back({"pcx_4_bit_rle", "pcx",
                 pcxHeader(4, 1, 2, true, {K, R, G, B}).bytes({0x01, 0x20, 0xC2, 0x33}),
                 picture3x2({K, R, G, B, B, B}), {FileType::Pcx, 3, 2, 4, 1}});
    {
        // 8 bits with the 256-colour palette at the end; a run-length value at or above 0xC0.
        Bytes b = pcxHeader(8, 1, 4, true);
        // Each line is 4 bytes for 3 pixels: 0xC3 0xC1 gives three of index 0xC1, yellow, and 0x00
        // pads; the next line is 1, 2 and a run of two 0xC1.
        b.bytes({0xC3, 0xC1, 0x00, 0x01, 0x02, 0xC2, 0xC1, 0x00}).u8(0x0C);
        // The 256 palette entries follow the marker byte 0x0C.
        Bytes palette;
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i == 0xC1 ? Y : i == 1 ? R : i == 2 ? G : K;
            palette.u8(qRed(c)).u8(qGreen(c)).u8(qBlue(c));
        }
        v.push_back({"pcx_8_bit_palette", "pcx", b.raw(palette), picture3x2({Y, Y, Y, R, G, Y}),
                     {FileType::Pcx, 3, 2, 8, 1}});
    }
    // Each line holds its red, green and blue planes in turn, 4 bytes each: red 255 255 0 0, green
    // 0 255 255 0 and blue 0 0 255 0 give R Y C; the second line is 0xC4 in green only.
    v.push_back({"pcx_24_bit_rle", "pcx",
                 pcxHeader(8, 3, 4, true)
                     .bytes({0xC2, 255, 0, 0, 0, 0xC2, 255, 0, 0, 0, 0xC1, 255, 0}) // planes R, G, B
                     .bytes({0xC4, 0, 0xC4, 0xC4, 0xC4, 0}),                  // runs of 4
                 picture3x2({R, Y, C, 0xFF00C400, 0xFF00C400, 0xFF00C400}),
                 {FileType::Pcx, 3, 2, 8, 3}});
    return v;
}

// --- BMP, read by Qt's reader ------------------------------------------------------------
Bytes bmp(int bits, int compression, int height, const QByteArray& palette, const QByteArray& pixels,
          std::initializer_list<std::uint32_t> masks = {}) {
    // A 14-byte file header and a 40-byte info header, with the bit masks after it when given;
    // pixel data starts after the headers, masks and palette.
    const int headerSize = 40;
    const int extra = static_cast<int>(masks.size()) * 4;
    Bytes b;
    b.u8('B').u8('M').u32(14 + headerSize + extra + palette.size() + pixels.size()).u32(0);
    b.u32(14 + headerSize + extra + palette.size());
    // A negative height, cast to its two's complement, marks rows stored top-down; otherwise the
    // bottom row comes first.
    b.u32(headerSize).u32(3).u32(static_cast<std::uint32_t>(height)).u16(1).u16(bits);
    // Compression 0 is raw, 1 RLE8, 2 RLE4, 3 bit fields; 2835 pixels per metre is about 72 dpi;
    // colours used counts the 4-byte palette entries.
    b.u32(compression).u32(pixels.size()).u32(2835).u32(2835).u32(palette.size() / 4).u32(0);
    for (const auto m : masks)
        b.u32(m);
    return b.raw(palette).raw(pixels);
}

// Palette entries in BMP order: blue, green, red, then a zero byte.
QByteArray quad(std::initializer_list<QRgb> colours) {
    Bytes b;
    for (const QRgb c : colours)
        b.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(0);
    return b;
}

std::vector<Variant> bmpVariants() {
    std::vector<Variant> v;
    const QImage rgbkwy = picture3x2({R, G, B, K, W, Y});
    // Each row is padded to 4 bytes and the bottom row comes first: 0x40 is K W K below, 0xA0 W K
    // W above.
    v.push_back({"bmp_1_bit", "bmp", bmp(1, 0, 2, quad({K, W}), Bytes().bytes({0x40, 0, 0, 0, 0xA0, 0, 0, 0})),
                 picture3x2({W, K, W, K, W, K}), {FileType::Bmp, 3, 2, 1, 1}});
    v.push_back({"bmp_4_bit", "dib", bmp(4, 0, 2, quad({R, G, B, K, W, Y}), Bytes().bytes({0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0})),
                 rgbkwy, {FileType::Bmp, 3, 2, 4, 1}});
    v.push_back({"bmp_8_bit_top_down", "bmp",
                 bmp(8, 0, -2, quad({R, G, B, K, W, Y}), Bytes().bytes({0, 1, 2, 0, 3, 4, 5, 0})),
                 rgbkwy, {FileType::Bmp, 3, 2, 8, 1}});
    // RLE8: a count then an index (1 3 is one black), 0 0 ends a line, 0 3 starts three literal
    // indexes padded to an even byte count, and 0 1 ends the picture.
    v.push_back({"bmp_rle8", "rle",
                 bmp(8, 1, 2, quad({R, G, B, K, W, Y}),
                     Bytes().bytes({1, 3, 1, 4, 1, 5, 0, 0, 0, 3, 0, 1, 2, 0, 0, 0, 0, 1})),
                 rgbkwy, {FileType::Bmp, 3, 2, 8, 1}});
    // RLE4: 0 3 gives three literal nibbles 3 4 5; 2 0x12 alternates indexes 1 and 2, green then
    // blue.
    v.push_back({"bmp_rle4", "bmp",
                 bmp(4, 2, 2, quad({R, G, B, K, W, Y}),
                     Bytes().bytes({0, 3, 0x34, 0x50, 0, 0, 1, 0x00, 2, 0x12, 0, 0, 0, 1})),
                 rgbkwy, {FileType::Bmp, 3, 2, 4, 1}});
    // Masks 5-6-5: 0xFFE0 is full red and green, yellow; each row of three 2-byte pixels is padded
    // with a zero to 8 bytes.
    v.push_back({"bmp_16_bit_fields_565", "bmp",
                 bmp(16, 3, 2, {}, Bytes().u16(0x0000).u16(0xFFFF).u16(0xFFE0).u16(0)
                                         .u16(0xF800).u16(0x07E0).u16(0x001F).u16(0),
                     {0xF800, 0x07E0, 0x001F}),
                 rgbkwy, {FileType::Bmp, 3, 2, 5, 3}});
    v.push_back({"bmp_24_bit", "bmp",
                 bmp(24, 0, 2, {}, Bytes().bytes({0, 0, 0, 255, 255, 255, 0, 255, 255, 0, 0, 0})
                                         .bytes({0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0})),
                 rgbkwy, {FileType::Bmp, 3, 2, 8, 3}});
    // The fourth byte of each pixel is zero, yet the expected picture is opaque while the header
    // reader counts four samples.
    v.push_back({"bmp_32_bit", "bmp",
                 bmp(32, 0, 2, {}, quad({K, W, Y}) + quad({R, G, B})), rgbkwy,
                 {FileType::Bmp, 3, 2, 8, 4}});
    return v;
}

// --- Portable maps, read by Qt's reader --------------------------------------------------
std::vector<Variant> pnmVariants() {
    // A sample of 128 out of 255 reads as 0x80 grey.
    const QImage grey = picture3x2({K, W, 0xFF808080, W, K, 0xFF808080});
    // P1 and P4 take 1 as black, so 0 1 0 and 0x40 both give W K W. Raw data with zero bytes is
    // given with its length, since a QByteArray built from a character pointer alone stops at the
    // first zero.
    return {
        {"pbm_plain", "pbm", "P1\n# comment\n3 2\n0 1 0\n1 0 1\n", picture3x2({W, K, W, K, W, K}),
         {FileType::Pnm, 3, 2, 1, 1}},
        {"pbm_raw", "pbm", QByteArray("P4 3 2\n") + QByteArray("\x40\xA0", 2),
         picture3x2({W, K, W, K, W, K}), {FileType::Pnm, 3, 2, 1, 1}},
        {"pgm_plain", "pgm", "P2 3 2 255\n0 255 128\n255 0 128\n", grey, {FileType::Pnm, 3, 2, 8, 1}},
        {"pgm_raw", "pgm", QByteArray("P5 3 2 255\n") + QByteArray("\x00\xFF\x80\xFF\x00\x80", 6),
         grey, {FileType::Pnm, 3, 2, 8, 1}},
        {"ppm_plain", "ppm", "P3 3 2 255\n255 0 0 0 255 0 0 0 255\n0 0 0 255 255 255 255 255 0\n",
         picture3x2({R, G, B, K, W, Y}), {FileType::Pnm, 3, 2, 8, 3}},
        {"ppm_raw_as_pxm", "pxm",
         QByteArray("P6 3 2 255\n") +
             QByteArray("\xFF\0\0\0\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF\xFF\0", 18),
         picture3x2({R, G, B, K, W, Y}), {FileType::Pnm, 3, 2, 8, 3}},
    };
}

// --- Icons and cursors: two PNG pictures, the larger one second -------------------------
QByteArray pngOf(const QImage& image) {
    // The temporary folder is removed when it goes out of scope, so the PNG is read back into
    // memory before returning.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("e.png"));
    imaging::writeImage(path, image, {});
    return lisFichier(path);
}

// An icon directory: reserved 0, type 1 for icons or 2 for cursors, then a count of two entries.
QByteArray iconFile(int type) {
    QImage small(2, 2, QImage::Format_ARGB32);
    small.fill(R);
    const QImage large = picture3x2({R, G, B, K, W, T});
    const QByteArray a = pngOf(small), b = pngOf(large);
    Bytes f;
    f.u16(0).u16(type).u16(2);
    // Each 16-byte entry gives width, height, no colour count, a reserved byte, then planes and
    // bit count for an icon or a zero hot spot for a cursor, the data size and its offset; data
    // starts after the 6-byte header and both entries, at 38.
    f.u8(2).u8(2).u8(0).u8(0).u16(type == 1 ? 1 : 0).u16(type == 1 ? 32 : 0).u32(a.size()).u32(6 + 32);
    // The second entry, 3 x 2, is the larger one, and its data follows the first PNG.
    f.u8(3).u8(2).u8(0).u8(0).u16(type == 1 ? 1 : 0).u16(type == 1 ? 32 : 0).u32(b.size()).u32(6 + 32 + a.size());
    return f.raw(a).raw(b);
}

std::vector<Variant> iconVariants() {
    const QImage large = picture3x2({R, G, B, K, W, T});
    // Both expect the larger entry's pixels, its transparent last pixel included, as 8 bits times
    // 4 samples.
    return {{"ico_largest_entry", "ico", iconFile(1), large, {FileType::Ico, 3, 2, 8, 4}},
            {"cur_largest_entry", "cur", iconFile(2), large, {FileType::Cur, 3, 2, 8, 4}}};
}

std::vector<Variant> allVariants() {
    std::vector<Variant> all;
    // Cases are appended format by format, in this order.
    for (auto part : {tgaVariants(), pcxVariants(), bmpVariants(), pnmVariants(), iconVariants()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Test names and failures show the case's name, not its bytes.
void PrintTo(const Variant& c, std::ostream* out) { *out << c.name; }

class FormatVariant : public testing::TestWithParam<Variant> {};

// Each file is written under its extension and loaded by path, then checked pixel by pixel; the
// header read from the same path must give the case's information and the size of the loaded
// picture.
TEST_P(FormatVariant, DecodesToTheExpectedPixelsAndInfoAgrees) {
    const Variant& v = GetParam();
    QTemporaryDir folder;
    const QString path = pictures::writeFile(folder.path(), QStringLiteral("v.") + v.extension, v.file);
    const imaging::LoadResult loaded = imaging::loadImage(path);
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
    EXPECT_TRUE(pictures::samePixels(loaded.image, v.expected))
        << "largest difference " << pictures::largestDifference(loaded.image, v.expected)
        << ", read " << qPrintable(pictures::describe(loaded.image));
    const imaging::ImageInfo info = imaging::readFileInfo(path);
    EXPECT_EQ(info, v.info) << qPrintable(imaging::typeName(info.type)) << " " << info.width << "x"
                            << info.height << " " << info.bitsPerSample << "x"
                            << info.samplesPerPixel;
    EXPECT_EQ(QSize(info.width, info.height), loaded.image.size());
}

// Each case's name becomes its test name, so names must stay unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, FormatVariant, testing::ValuesIn(allVariants()),
                         [](const testing::TestParamInfo<Variant>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
