// Loading: the extension chooses, the content decides when the extension is wrong; progress,
// cancellation and errors that name the file. GIF first frames on their logical screen.
#include "Pictures.h"
#include "support/FichiersTest.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/Limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <gif_lib.h>

#include <random>

namespace {

// A real PNG is copied under names whose extensions point elsewhere or nowhere; each copy must
// still decode to the source pixels and be reported as PNG.
TEST(Loader, ContentDecidesWhenTheExtensionLies) {
    QTemporaryDir folder;
    const QImage source = pictures::pattern(QImage::Format_RGB32);
    const QString png = folder.filePath(QStringLiteral("real.png"));
    ASSERT_EQ(imaging::writeImage(png, source, {}), QString());
    for (const char* name : {"named.jpg", "named.tga", "named.pcx", "no_extension", "named.txt"}) {
        const QString path = pictures::writeFile(folder.path(), QString::fromLatin1(name), lisFichier(png));
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << name << ": " << qPrintable(loaded.error);
        EXPECT_TRUE(pictures::samePixels(loaded.image, source)) << name;
        EXPECT_EQ(loaded.info.type, imaging::FileType::Png) << name;
    }
}

TEST(Loader, ErrorsNameTheFileAndWhatFailed) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray content;
        const char* says;
    };
    // With a picture extension, an unreadable file is blamed on that format's decoder, even when
    // it is empty or cut off partway through its header; with .txt the message says it is no
    // readable picture.
    const Case cases[] = {
        {"text.jpg", "this is not a picture at all", "cannot decode as JPEG"},
        {"empty.png", "", "cannot decode as PNG"},
        {"notes.txt", "plain text", "not a picture this program can read"},
        {"cut.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10\0\0\0\x10\x08\x02", 26),
         "cannot decode as PNG"},
    };
    for (const Case& c : cases) {
        const QString path = pictures::writeFile(folder.path(), QString::fromLatin1(c.name), c.content);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        EXPECT_FALSE(loaded.ok()) << c.name;
        // The path must appear with native separators, such as backslashes on Windows.
        EXPECT_TRUE(loaded.error.contains(QDir::toNativeSeparators(path))) << qPrintable(loaded.error);
        EXPECT_TRUE(loaded.error.contains(QLatin1String(c.says))) << qPrintable(loaded.error);
    }
    // A missing file still fails, and only its file name is checked in the error.
    const imaging::LoadResult missing = imaging::loadImage(folder.filePath(QStringLiteral("none.png")));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains(QLatin1String("none.png")));
}

// Progress climbs to 100 for every decoder; returning false stops the load.
TEST(Loader, ProgressAndCancellation) {
    QTemporaryDir folder;
    const QImage source = pictures::pattern(QImage::Format_RGB32, 300, 200);
    imaging::SaveParameters interlaced;
    interlaced.pngInterlace = true;
    for (const char* name : {"p.jpg", "p.png", "p.tif", "p.pcx", "p.tga", "p.bmp", "p.ppm"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(imaging::writeImage(path, source, interlaced), QString());
        std::vector<int> seen;
        imaging::DecodeOptions options;
        options.progress = [&seen](int percent) {
            seen.push_back(percent);
            return true;
        };
        ASSERT_TRUE(imaging::loadImage(path, options).ok()) << name;
        ASSERT_FALSE(seen.empty()) << name;
        // Progress may repeat a value but never go back; it must end at exactly 100 and never
        // start below 0.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << name;
        EXPECT_EQ(seen.back(), 100) << name;
        EXPECT_GE(seen.front(), 0) << name;

        // Refusing at the first report must stop the load and mark it cancelled, not merely
        // failed.
        options.progress = [](int) { return false; };
        const imaging::LoadResult stopped = imaging::loadImage(path, options);
        EXPECT_FALSE(stopped.ok()) << name;
        EXPECT_TRUE(stopped.cancelled) << name;
    }
}

// Each decoder refuses a picture that its memory budget cannot hold, saying how much it would
// need, and decodes the same file under a budget that holds it.
TEST(Loader, EveryDecoderKeepsToItsMemoryBudget) {
    QTemporaryDir folder;
    // At 4 bytes a pixel the source takes 1000 * 600 * 4 = 2,400,000 bytes, more than 1 << 20 and
    // less than 8 << 20.
    const QImage source = pictures::pattern(QImage::Format_RGB32, 1000, 600); // 2.3 MiB
    for (const char* name : {"b.jpg", "b.png", "b.tif", "b.pcx", "b.tga", "b.bmp", "b.ppm"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(imaging::writeImage(path, source, {}), QString());
        imaging::DecodeOptions options;
        options.memoryBudget = 1 << 20;
        const imaging::LoadResult refused = imaging::loadImage(path, options);
        EXPECT_FALSE(refused.ok());
        // Only the tail of the message is matched, so the amount needed is not pinned to one
        // value.
        EXPECT_TRUE(refused.error.contains(QLatin1String("MB, more than the 1 MB allowed")))
            << qPrintable(refused.error);
        options.memoryBudget = 8 << 20;
        const imaging::LoadResult loaded = imaging::loadImage(path, options);
        EXPECT_TRUE(loaded.ok()) << qPrintable(loaded.error);
    }
}

// --- GIF, written through giflib ----------------------------------------------------------
struct GifFrame {
    // Frame rectangle on the logical screen, in pixels.
    int left, top, width, height;
    bool interlace;
    int transparent; // -1: none
    // Row-major colour indices, width * height of them.
    std::vector<GifPixelType> pixels;
};

// giflib output callback: UserData is the QByteArray given to EGifOpen, and returning length
// reports every byte as written.
extern "C" int appendToArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Builds one-frame GIF bytes in memory: a global table of the first colours entries of four, so 2
// keeps only red and green, the screen descriptor, an optional graphics control block carrying the
// transparent index, then the frame with no local table.
QByteArray gifFile(int screenWidth, int screenHeight, const GifFrame& frame, int colours = 4) {
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToArray, &error);
    GifColorType palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(colours, palette);
    // GIF89 is needed for the graphics control extension written below.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 2, 0, map);
    if (frame.transparent >= 0) {
        // Zeroed, so only the transparent index is set; disposal and delay stay at zero.
        GraphicsControlBlock control{};
        control.TransparentColor = frame.transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlace, nullptr);
    // Interlaced frames are written in their pass order.
    std::vector<int> order;
    // giflib writes lines in the order given, so the four interlace passes are produced here: for
    // height 5 the order is 0, 4, 2, 1, 3.
    if (frame.interlace) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < frame.height; y += step)
                order.push_back(y);
    } else {
        for (int y = 0; y < frame.height; ++y)
            order.push_back(y);
    }
    for (const int y : order)
        EGifPutLine(gif, const_cast<GifPixelType*>(frame.pixels.data() + y * frame.width), frame.width);
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

TEST(GifDecoder, FirstFrameOnItsLogicalScreen) {
    struct Case {
        const char* name;
        GifFrame frame;
        QImage expected;
    };
    // T is fully transparent black; the others are opaque.
    constexpr QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, T = 0;
    // Fills pixels row by row, the i-th one at column i % w and row i / w.
    auto picture = [](int w, int h, std::initializer_list<QRgb> pixels) {
        QImage image(w, h, QImage::Format_ARGB32);
        int i = 0;
        for (const QRgb p : pixels) {
            image.setPixel(i % w, i / w, p);
            ++i;
        }
        return image;
    };
    // offset_frame is a 2 by 1 frame at (1, 1) on a 3 by 2 screen, whose uncovered pixels must
    // come back transparent; interlaced writes five rows in pass order that must be put back in
    // screen order.
    const Case cases[] = {
        {"whole_screen", {0, 0, 3, 2, false, -1, {0, 1, 2, 3, 2, 1}}, picture(3, 2, {R, G, B, W, B, G})},
        {"transparent_index", {0, 0, 3, 2, false, 1, {0, 1, 2, 1, 1, 3}}, picture(3, 2, {R, T, B, T, T, W})},
        {"offset_frame", {1, 1, 2, 1, false, -1, {2, 3}}, picture(3, 2, {T, T, T, T, B, W})},
        {"interlaced", {0, 0, 1, 5, true, -1, {0, 1, 2, 3, 0}}, picture(1, 5, {R, G, B, W, R})},
    };
    for (const Case& c : cases) {
        // The logical screen takes the expected picture's size, so the frame is checked in place
        // on it.
        const QByteArray file = gifFile(c.expected.width(), c.expected.height(), c.frame);
        QTemporaryDir folder;
        const QString path = pictures::writeFile(folder.path(), QStringLiteral("f.gif"), file);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << qPrintable(loaded.error);
        EXPECT_TRUE(pictures::samePixels(loaded.image, c.expected))
            << c.name << ": " << qPrintable(pictures::describe(loaded.image));
        const imaging::ImageInfo info = imaging::readFileInfo(path);
        EXPECT_EQ(info.type, imaging::FileType::Gif);
        // The header reports the logical screen, which must match the decoded size.
        EXPECT_EQ(QSize(info.width, info.height), loaded.image.size()) << c.name;
    }
}

TEST(GifDecoder, IndexBeyondTheColourTableIsRefused) {
    // A two-colour table, and a pixel of index 3.
    const QByteArray file = gifFile(2, 1, {0, 0, 2, 1, false, -1, {0, 3}}, 2);
    // Decoding must fail with an error about colour rather than produce a pixel from outside the
    // table.
    const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Gif, file, {});
    EXPECT_FALSE(decoded.ok());
    EXPECT_TRUE(decoded.error.contains(QLatin1String("colour"))) << qPrintable(decoded.error);
}

// A frame needs at least one LZW code for every 4096 pixels: a frame of one colour, which
// LZW packs the tightest, is well above that and still opens, on a screen the budget holds.
TEST(GifDecoder, UniformFrameOpensAndTheScreenCountsAgainstTheBudget) {
    // 2000 by 2000 indices of 2, blue, all one colour: 4,000,000 pixels at 4 bytes each make
    // 16,000,000 bytes, which the default options accept.
    const int side = 2000;
    const QByteArray file = gifFile(
        side, side, {0, 0, side, side, false, -1, std::vector<GifPixelType>(side * side, 2)});
    const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Gif, file, {});
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
    // The bottom-right pixel checks that the whole screen was filled.
    EXPECT_EQ(decoded.image.pixel(side - 1, side - 1), qRgb(0, 0, 255));

    imaging::DecodeOptions small;
    small.memoryBudget = 8 << 20; // the screen takes 15.3 MiB
    const imaging::Decoded refused = imaging::decodeAs(imaging::FileType::Gif, file, small);
    EXPECT_TRUE(
        refused.error.contains(QLatin1String("would need 16 MB, more than the 8 MB allowed")))
        << qPrintable(refused.error);
}

// Random bytes are no picture: the header reader gives Unknown with every field zero (TGA, the
// one format without a signature, may see a header by chance, and then a consistent one), and
// loading them fails with an error that names the file. Every prefix of a real file gives
// Unknown or the whole file's answer, never a wrong size.
TEST(HeaderReader, NeverFailsOnDamagedData) {
    // A fixed seed gives the same samples on every run, so a failing sample number can be
    // reproduced.
    std::mt19937 random(12345);
    QTemporaryDir noise;
    const QString noisePath = noise.filePath(QStringLiteral("noise.bin"));
    int unknown = 0;
    for (int n = 0; n < 2000; ++n) {
        // Lengths run from 0 to 299 bytes, the empty input included.
        QByteArray bytes(static_cast<qsizetype>(random() % 300), '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (info.type == imaging::FileType::Unknown) {
            // An Unknown answer must equal a default ImageInfo in every field, with nothing left
            // from a partial match.
            EXPECT_EQ(info, imaging::ImageInfo{});
            ++unknown;
        } else {
            // Only TGA may be recognised in noise, and then with a size that sizeAllowed accepts
            // and a positive depth and sample count.
            EXPECT_EQ(info.type, imaging::FileType::Tga) << "sample " << n;
            EXPECT_TRUE(imaging::sizeAllowed(info.width, info.height) && info.bitsPerSample > 0 &&
                        info.samplesPerPixel > 0)
                << "sample " << n;
        }
        // Every hundredth sample, 20 in all, is also loaded from disk; when the header reader gave
        // Unknown, loading must fail naming the file.
        if (n % 100 == 0) {
            ASSERT_TRUE(ecrisFichier(noisePath, bytes));
            const imaging::LoadResult loaded = imaging::loadImage(noisePath);
            if (info.type == imaging::FileType::Unknown) {
                EXPECT_FALSE(loaded.ok()) << "sample " << n;
                EXPECT_TRUE(
                    loaded.error.contains(QDir::toNativeSeparators(noisePath)) &&
                    loaded.error.contains(QLatin1String("not a picture this program can read")))
                    << qPrintable(loaded.error);
            }
        }
    }
    // At least 1901 of the 2000 samples must be Unknown.
    EXPECT_GT(unknown, 1900) << "random bytes are seldom even a TGA header";
    QTemporaryDir folder;
    const QImage source = pictures::pattern(QImage::Format_RGB32, 20, 10);
    // Each writer's 20 by 10 output must give its size when read from the whole file.
    for (const char* name : {"h.jpg", "h.png", "h.tif", "h.pcx", "h.tga", "h.bmp", "h.ppm"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(imaging::writeImage(path, source, {}), QString());
        const QByteArray whole = lisFichier(path);
        const imaging::ImageInfo info = imaging::readInfo(whole);
        EXPECT_EQ(QSize(info.width, info.height), source.size()) << name;
        // Prefixes from empty up to 199 bytes, or up to the whole file less its last byte if
        // shorter, must each give a default ImageInfo or exactly the whole file's answer.
        for (qsizetype cut = 0; cut < std::min<qsizetype>(whole.size(), 200); ++cut) {
            const imaging::ImageInfo prefix = imaging::readInfo(QByteArrayView(whole).first(cut));
            EXPECT_TRUE(prefix == imaging::ImageInfo{} || prefix == info)
                << name << " cut at " << cut;
        }
    }
    // A missing file and a directory both give Unknown instead of failing.
    EXPECT_EQ(imaging::readFileInfo(folder.filePath(QStringLiteral("missing.png"))).type,
              imaging::FileType::Unknown);
    EXPECT_EQ(imaging::readFileInfo(folder.path()).type, imaging::FileType::Unknown);
}

} // namespace
