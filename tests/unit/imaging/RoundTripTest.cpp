// Every lossless format and parameter: what is read back equals what was written.
#include "Pictures.h"
#include "support/FichiersEcrits.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

using imaging::SaveParameters;
using imaging::TiffCompression;

namespace {

// One parameterised round trip. The name becomes the gtest test name through the instantiation
// lambda, so each name must be unique and hold only letters, digits and underscores.
struct Case {
    const char* name;
    const char* extension;
    QImage::Format source;
    SaveParameters parameters;
    // What must be read back: the source itself, or the source once its alpha is dropped.
    bool dropsAlpha = false;
};

// Each of these helpers starts from a default SaveParameters and sets only the fields its format
// reads, so every other field keeps its default.
SaveParameters pcx(bool rle) {
    SaveParameters p;
    p.pcxRle = rle;
    return p;
}
SaveParameters png(bool interlace, int level) {
    SaveParameters p;
    p.pngInterlace = interlace;
    p.pngLevel = level;
    return p;
}
SaveParameters tiff(TiffCompression compression) {
    SaveParameters p;
    p.tiffCompression = compression;
    return p;
}

// Each row gives the name, the extension used in the written file's name, the source format for
// pictures::pattern, and the parameters. Rows with {} use default parameters, and a true fifth
// field marks a format that stores no alpha. tif_mono_packbits writes ".tiff", so both TIFF
// extensions are exercised.
const Case kCases[] = {
    {"png_mono", "png", QImage::Format_Mono, png(false, 0)},
    {"png_grey_level9", "png", QImage::Format_Grayscale8, png(false, 9)},
    {"png_palette_interlaced", "png", QImage::Format_Indexed8, png(true, 6)},
    {"png_rgb_level0", "png", QImage::Format_RGB32, png(false, 0)},
    {"png_rgb_interlaced", "png", QImage::Format_RGB32, png(true, 1)},
    {"png_alpha", "png", QImage::Format_ARGB32, png(false, 9)},
    {"png_alpha_interlaced", "png", QImage::Format_ARGB32, png(true, 0)},
    {"tif_mono_none", "tif", QImage::Format_Mono, tiff(TiffCompression::None)},
    {"tif_mono_ccitt", "tif", QImage::Format_Mono, tiff(TiffCompression::Ccitt)},
    {"tif_mono_packbits", "tiff", QImage::Format_Mono, tiff(TiffCompression::PackBits)},
    {"tif_grey_packbits", "tif", QImage::Format_Grayscale8, tiff(TiffCompression::PackBits)},
    {"tif_rgb_ccitt_falls_back", "tif", QImage::Format_RGB32, tiff(TiffCompression::Ccitt)},
    {"tif_rgb_packbits", "tif", QImage::Format_RGB32, tiff(TiffCompression::PackBits)},
    {"tif_palette_none", "tif", QImage::Format_Indexed8, tiff(TiffCompression::None)},
    {"tif_alpha_packbits", "tif", QImage::Format_ARGB32, tiff(TiffCompression::PackBits)},
    {"pcx_mono_rle", "pcx", QImage::Format_Mono, pcx(true)},
    {"pcx_mono_raw", "pcx", QImage::Format_Mono, pcx(false)},
    {"pcx_grey_rle", "pcx", QImage::Format_Grayscale8, pcx(true)},
    {"pcx_palette_raw", "pcx", QImage::Format_Indexed8, pcx(false)},
    {"pcx_rgb_rle", "pcx", QImage::Format_RGB32, pcx(true)},
    {"pcx_rgb_raw", "pcx", QImage::Format_RGB32, pcx(false)},
    {"pcx_alpha_dropped", "pcx", QImage::Format_ARGB32, pcx(true), true},
    {"bmp_mono", "bmp", QImage::Format_Mono, {}},
    {"bmp_rgb", "bmp", QImage::Format_RGB32, {}},
    {"bmp_palette", "bmp", QImage::Format_Indexed8, {}},
    {"bmp_alpha_dropped", "bmp", QImage::Format_ARGB32, {}, true},
    {"tga_grey", "tga", QImage::Format_Grayscale8, {}},
    {"tga_mono_as_grey", "tga", QImage::Format_Mono, {}},
    {"tga_rgb", "tga", QImage::Format_RGB32, {}},
    {"tga_alpha", "tga", QImage::Format_ARGB32, {}},
    {"pbm", "pbm", QImage::Format_Mono, {}},
    {"pgm", "pgm", QImage::Format_Grayscale8, {}},
    {"ppm", "ppm", QImage::Format_RGB32, {}},
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// An empty fixture: GetParam supplies the Case for each instantiated test.
class RoundTrip : public testing::TestWithParam<Case> {};

TEST_P(RoundTrip, ReadsBackWhatWasWritten) {
    const Case& c = GetParam();
    QTemporaryDir folder;
    // QTemporaryDir removes the folder when the test ends, so each test starts clean. writeImage
    // takes no format argument, so with default parameters the extension is what separates a bmp
    // case from a tga case.
    const QString path = folder.filePath(QStringLiteral("picture.") + c.extension);
    const QImage source = pictures::pattern(c.source);
    // An empty QString means the write succeeded. ASSERT stops here, so the test never tries to
    // load a file that was not written.
    ASSERT_EQ(imaging::writeImage(path, source, c.parameters), QString());

    const imaging::LoadResult loaded = imaging::loadImage(path);
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
    // For pcx_alpha_dropped and bmp_alpha_dropped, the reference is the source converted to RGB32,
    // which makes every pixel opaque. The other rows compare against the source unchanged.
    const QImage expected =
        c.dropsAlpha ? source.convertToFormat(QImage::Format_RGB32) : source;
    // On a mismatch, the message reports the largest difference between the two images instead of
    // dumping the pixels.
    EXPECT_TRUE(pictures::samePixels(loaded.image, expected))
        << "largest difference " << pictures::largestDifference(loaded.image, expected);
    // The header reader and the decoder agree on the file.
    const imaging::ImageInfo info = imaging::readFileInfo(path);
    // The header is read on its own, apart from the decode. Its size must match the source, and
    // its whole ImageInfo must equal the one loadImage returned.
    EXPECT_EQ(info.width, source.width());
    EXPECT_EQ(info.height, source.height());
    EXPECT_EQ(info, loaded.info);
    // Every 1-bit source except TGA must be stored at one bit per pixel in total. TGA is left out
    // because tga_mono_as_grey writes black and white as grey.
    if (c.source == QImage::Format_Mono && QByteArray(c.extension) != "tga") {
        EXPECT_EQ(info.bitsPerSample * info.samplesPerPixel, 1) << "black and white stays 1 bit";
    }
}

// The lambda names each test Formats/RoundTrip.ReadsBackWhatWasWritten/<case name>.
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

// The TIFF compression written: CCITT only reaches 1-bit black and white pictures.
TEST(TiffCompressionTag, FollowsTheParameterAndThePicture) {
    // Each row holds the source format, the compression asked for, and the libtiff COMPRESSION_
    // value expected in the written file.
    struct Expectation {
        QImage::Format source;
        TiffCompression asked;
        int written;
    };
    // CCITT asked for an RGB32 or Grayscale8 picture expects COMPRESSION_NONE: the write still
    // succeeds, uncompressed, instead of failing.
    const Expectation table[] = {
        {QImage::Format_Mono, TiffCompression::None, COMPRESSION_NONE},
        {QImage::Format_Mono, TiffCompression::Ccitt, COMPRESSION_CCITTRLE},
        {QImage::Format_Mono, TiffCompression::PackBits, COMPRESSION_PACKBITS},
        {QImage::Format_RGB32, TiffCompression::Ccitt, COMPRESSION_NONE},
        {QImage::Format_Grayscale8, TiffCompression::Ccitt, COMPRESSION_NONE},
        {QImage::Format_RGB32, TiffCompression::PackBits, COMPRESSION_PACKBITS},
    };
    QTemporaryDir folder;
    for (const Expectation& e : table) {
        // Every row reuses the same path, so each write must replace the file the previous row
        // left.
        const QString path = folder.filePath(QStringLiteral("c.tif"));
        ASSERT_EQ(imaging::writeImage(path, pictures::pattern(e.source), tiff(e.asked)), QString());
        // The source format is streamed so a failure shows which row broke.
        EXPECT_EQ(tiffCompression(path), e.written) << "format " << e.source;
    }
}

// Only NONE, CCITT and PACKBITS are checked here by name; "Aucune" also gives None.
TEST(SaveParameters, TiffCompressionFromText) {
    EXPECT_EQ(SaveParameters::tiffCompressionFromText(u"NONE"), TiffCompression::None);
    EXPECT_EQ(SaveParameters::tiffCompressionFromText(u"CCITT"), TiffCompression::Ccitt);
    EXPECT_EQ(SaveParameters::tiffCompressionFromText(u"PACKBITS"), TiffCompression::PackBits);
    EXPECT_EQ(SaveParameters::tiffCompressionFromText(u"Aucune"), TiffCompression::None);
    SaveParameters p = tiff(TiffCompression::PackBits);
    p.jpegQuality = 20;
    // reset brings back the defaults whatever was set before, here tiffCompression None,
    // jpegQuality 75 and pngLevel 0.
    p.reset();
    EXPECT_EQ(p.tiffCompression, TiffCompression::None);
    EXPECT_EQ(p.jpegQuality, 75);
    EXPECT_EQ(p.pngLevel, 0);
}

} // namespace
