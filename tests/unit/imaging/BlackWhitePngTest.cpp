// 1-bit PNG files, grey or with a palette of exactly black and white, are read as black and
// white pictures, so that the writers keep them at 1 bit (CCITT in TIFF, 1-bit BMP and PCX).
#include "Pictures.h"

#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/codecs/PictureKind.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

namespace {

constexpr QRgb K = 0xFF000000, W = 0xFFFFFFFF, R = 0xFFFF0000, B = 0xFF0000FF, T = 0;

// PNG chunks carry a CRC-32 of their type and body.
std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void bigEndian(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

QByteArray chunk(const char* type, const QByteArray& body) {
    const QByteArray typed = QByteArray(type) + body;
    QByteArray out;
    bigEndian(out, static_cast<std::uint32_t>(body.size()));
    out += typed;
    bigEndian(out, crc32(typed));
    return out;
}

// The 10 x 2 pixels of the test files, 1 bit each, the first pixel in the high bit.
constexpr int kWidth = 10;
const std::uint16_t kRows[] = {0b1010011100'000000, 0b0110000001'000000};

// A 1-bit PNG of those pixels: grey (colour type 0) when `palette` is empty, else a palette
// file; `transparent` adds a tRNS chunk that makes value or index 0 transparent.
QByteArray oneBitPng(const QList<QRgb>& palette, bool transparent = false) {
    QByteArray header;
    bigEndian(header, kWidth);
    bigEndian(header, 2);
    header += QByteArray::fromHex(palette.isEmpty() ? "0100000000" : "0103000000");
    QByteArray raw;
    for (const std::uint16_t row : kRows) {
        raw.append('\0'); // no filter
        raw.append(static_cast<char>(row >> 8));
        raw.append(static_cast<char>(row & 0xFF));
    }
    QByteArray file = QByteArray::fromHex("89504E470D0A1A0A") + chunk("IHDR", header);
    if (!palette.isEmpty()) {
        QByteArray entries;
        for (const QRgb colour : palette)
            for (const int sample : {qRed(colour), qGreen(colour), qBlue(colour)})
                entries.append(static_cast<char>(sample));
        file += chunk("PLTE", entries);
    }
    if (transparent)
        file += chunk("tRNS", palette.isEmpty() ? QByteArray(2, '\0') : QByteArray(1, '\0'));
    // qCompress gives a zlib stream after 4 bytes of length.
    return file + chunk("IDAT", qCompress(raw).mid(4)) + chunk("IEND", {});
}

// The pixels of those files once a colour is given to each value.
QImage expected(QRgb zero, QRgb one) {
    QImage image(kWidth, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, (kRows[y] >> (15 - x)) & 1 ? one : zero);
    return image;
}

TEST(PngBlackWhite, OneBitFilesComeBackAsTheirLayout) {
    struct Case {
        const char* name;
        QList<QRgb> palette;
        bool transparent;
        QImage::Format format;
        QImage pixels;
    };
    const Case cases[] = {
        {"grey", {}, false, QImage::Format_Mono, expected(K, W)},
        {"palette_black_white", {K, W}, false, QImage::Format_Mono, expected(K, W)},
        {"palette_white_black", {W, K}, false, QImage::Format_Mono, expected(W, K)},
        // Two other colours, or transparency, are not black and white.
        {"palette_red_blue", {R, B}, false, QImage::Format_RGB32, expected(R, B)},
        {"palette_black_white_transparent", {K, W}, true, QImage::Format_ARGB32, expected(T, W)},
        {"grey_transparent", {}, true, QImage::Format_ARGB32, expected(T, W)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = pictures::writeFile(folder.path(), QStringLiteral("b.png"),
                                                 oneBitPng(c.palette, c.transparent));
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
        EXPECT_EQ(loaded.image.format(), c.format);
        EXPECT_TRUE(pictures::samePixels(loaded.image, c.pixels))
            << qPrintable(pictures::describe(loaded.image));
        if (c.format == QImage::Format_Mono) {
            // Index 0 black, as the PCX and TIFF readers give black and white.
            EXPECT_EQ(loaded.image.colorTable(), (QList<QRgb>{K, W}));
            EXPECT_EQ(imaging::pictureKind(loaded.image), imaging::PictureKind::BlackWhite);
        }
        EXPECT_EQ(loaded.info, (imaging::ImageInfo{imaging::FileType::Png, kWidth, 2, 1, 1}));
    }
}

// What was read from a 1-bit PNG is written at 1 bit: TIFF with CCITT compression, BMP, PCX.
TEST(PngBlackWhite, WritersKeepOneBit) {
    QTemporaryDir folder;
    const QString source = pictures::writeFile(folder.path(), QStringLiteral("b.png"), oneBitPng({W, K}));
    const imaging::LoadResult loaded = imaging::loadImage(source);
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);

    imaging::SaveParameters ccitt;
    ccitt.tiffCompression = imaging::TiffCompression::Ccitt;
    for (const char* name : {"b.tif", "b.bmp", "b.pcx"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(imaging::writeImage(path, loaded.image, ccitt), QString());
        const imaging::ImageInfo info = imaging::readFileInfo(path);
        EXPECT_EQ(info.bitsPerSample * info.samplesPerPixel, 1);
        EXPECT_TRUE(pictures::samePixels(imaging::loadImage(path).image, expected(W, K)));
    }
    TIFF* tif = TIFFOpen(QFile::encodeName(folder.filePath(QStringLiteral("b.tif"))).constData(), "r");
    ASSERT_NE(tif, nullptr);
    std::uint16_t compression = 0;
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFClose(tif);
    EXPECT_EQ(compression, COMPRESSION_CCITTRLE);
}

} // namespace
