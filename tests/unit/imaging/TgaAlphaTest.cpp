// TGA pixels of 16 and 32 bits carry attribute bits. The top bit of a 16-bit pixel is never
// alpha, whatever the descriptor says; the fourth byte of a 32-bit one is, even with 0 alpha
// bits declared, unless every pixel leaves it 0 (then the picture is opaque). Each file is
// built here, in every origin, raw and run-length, and ImageMagick reads it alike where it
// follows the same rule; the header reader gives the channels the descriptor declares.
#include "Pictures.h"
#include "ReadsAs.h"

#include "imaging/HeaderReader.h"
#include "imaging/codecs/TgaCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kWidth = 4, kHeight = 3;

// One stored pixel: 5-bit (16 bits) or 8-bit (32 bits) channels, and the attribute bits
// (the top bit of a 16-bit pixel, the fourth byte of a 32-bit one).
struct Stored {
    int r, g, b, attribute;
};

// The pixels top row first; runs of equal pixels so that run-length packets are used.
std::vector<Stored> storedPixels(int depth) {
    const int top = depth == 16 ? 31 : 255, mid = depth == 16 ? 16 : 128;
    const int on = depth == 16 ? 1 : 200;
    return {{top, 0, 0, on},     {top, 0, 0, on},   {top, 0, 0, on},  {0, top, 0, 0},
            {0, 0, top, 0},      {mid, mid, 0, on}, {0, 0, 0, 0},     {0, 0, 0, 0},
            {top, top, top, on}, {0, mid, mid, 0},  {0, mid, mid, 0}, {7, 3, 9, on}};
}

QByteArray pixelBytes(const Stored& p, int depth) {
    pictures::Bytes b;
    if (depth == 16)
        b.u16((p.attribute ? 0x8000 : 0) | (p.r << 10) | (p.g << 5) | p.b);
    else
        b.u8(p.b).u8(p.g).u8(p.r).u8(p.attribute);
    return b;
}

// Run-length packets: a run for two or more equal pixels, otherwise a literal of one pixel.
QByteArray runLength(const std::vector<QByteArray>& pixels) {
    QByteArray out;
    std::size_t i = 0;
    while (i < pixels.size()) {
        std::size_t n = 1;
        while (i + n < pixels.size() && n < 128 && pixels[i + n] == pixels[i])
            ++n;
        if (n > 1) {
            out.append(static_cast<char>(0x80 | (n - 1))).append(pixels[i]);
        } else {
            out.append(static_cast<char>(0)).append(pixels[i]);
        }
        i += n;
    }
    return out;
}

QByteArray tgaFile(int depth, int alphaBits, bool rle, bool rightToLeft, bool topDown) {
    const std::vector<Stored> pixels = storedPixels(depth);
    pictures::Bytes header;
    header.u8(0).u8(0).u8(rle ? 10 : 2).u16(0).u16(0).u8(0).u16(0).u16(0);
    header.u16(kWidth).u16(kHeight).u8(depth);
    header.u8(alphaBits | (rightToLeft ? 0x10 : 0) | (topDown ? 0x20 : 0));
    std::vector<QByteArray> stream;
    for (int line = 0; line < kHeight; ++line) {
        const int y = topDown ? line : kHeight - 1 - line;
        for (int i = 0; i < kWidth; ++i) {
            const int x = rightToLeft ? kWidth - 1 - i : i;
            stream.push_back(pixelBytes(pixels[static_cast<std::size_t>(y * kWidth + x)], depth));
        }
    }
    QByteArray file = header;
    if (rle) {
        file.append(runLength(stream));
    } else {
        for (const QByteArray& p : stream)
            file.append(p);
    }
    return file;
}

// Channels widened to 8 bits, alpha from the fourth byte of 32-bit pixels.
QImage expected(int depth) {
    const auto widen = [depth](int c) { return depth == 16 ? (c << 3) | (c >> 2) : c; };
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    const std::vector<Stored> pixels = storedPixels(depth);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const Stored& p = pixels[static_cast<std::size_t>(i)];
        const int alpha = depth == 16 ? 255 : p.attribute;
        image.setPixel(i % kWidth, i / kWidth, qRgba(widen(p.r), widen(p.g), widen(p.b), alpha));
    }
    return image;
}

TEST(TgaAttributeBits, FourthByteIsAlphaAttributeBitIsNot) {
    // ImageMagick takes the attribute bit of 16-bit pixels for alpha when one alpha bit is
    // declared: that layout is not compared with it.
    const struct {
        int depth;
        int alphaBits;
        bool magick;
    } layouts[] = {{16, 0, true}, {16, 1, false}, {32, 0, true}, {32, 8, true}};
    for (const auto& layout : layouts)
        for (const bool rle : {false, true})
            for (const int origin : {0, 1, 2, 3}) {
                const bool rightToLeft = origin & 1, topDown = origin & 2;
                SCOPED_TRACE(testing::Message() << layout.depth << " bits, " << layout.alphaBits
                                                << " alpha bits, rle " << rle << ", right to left "
                                                << rightToLeft << ", top down " << topDown);
                const QByteArray file =
                    tgaFile(layout.depth, layout.alphaBits, rle, rightToLeft, topDown);
                const imaging::Decoded decoded = imaging::decodeTga(file, {});
                ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
                const QImage want = expected(layout.depth);
                EXPECT_TRUE(pictures::samePixels(decoded.image, want))
                    << "got  " << qPrintable(pictures::describe(decoded.image)) << "\nwant "
                    << qPrintable(pictures::describe(want));
                EXPECT_EQ(decoded.image.hasAlphaChannel(), layout.depth == 32);
                // The header reader, from the header alone, counts the alpha it declares.
                EXPECT_EQ(imaging::readInfo(file).samplesPerPixel,
                          layout.depth == 32 && layout.alphaBits > 0 ? 4 : 3);
                // ImageMagick widens 5-bit channels by its own rounding.
                if (layout.magick && topDown && !rightToLeft)
                    pictures::expectFileReadsAs(QStringLiteral("p.tga"), file,
                                                {.picture = want,
                                                 .type = imaging::FileType::Tga,
                                                 .alpha = layout.depth == 32,
                                                 .magick = 1});
            }
}

// A fourth byte that no pixel fills is not alpha when the descriptor declares none: the
// picture is opaque. With alpha bits declared it is taken as written.
TEST(TgaAttributeBits, FourthByteNoPixelFills) {
    for (const int alphaBits : {0, 8}) {
        SCOPED_TRACE(alphaBits);
        pictures::Bytes file;
        file.u8(0).u8(0).u8(2).u16(0).u16(0).u8(0).u16(0).u16(0).u16(2).u16(1).u8(32);
        file.u8(alphaBits | 0x20);
        file.bytes({0, 0, 255, 0, 255, 0, 0, 0}); // red, blue
        const imaging::Decoded decoded = imaging::decodeTga(file.data(), {});
        ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
        EXPECT_EQ(decoded.image.hasAlphaChannel(), alphaBits > 0);
        EXPECT_EQ(decoded.image.pixel(0, 0), alphaBits ? qRgba(255, 0, 0, 0) : qRgb(255, 0, 0));
        EXPECT_EQ(decoded.image.pixel(1, 0), alphaBits ? qRgba(0, 0, 255, 0) : qRgb(0, 0, 255));
    }
}

// A colour map of 16-bit entries follows the same rule: its top bit is never alpha.
TEST(TgaAttributeBits, SixteenBitColourMapEntries) {
    for (const int alphaBits : {0, 1}) {
        pictures::Bytes file;
        file.u8(0).u8(1).u8(1).u16(0).u16(2).u8(16).u16(0).u16(0).u16(2).u16(1).u8(8);
        file.u8(alphaBits | 0x20);
        file.u16(0x7C00).u16(0x8000 | 0x001F); // red with attribute 0, blue with attribute 1
        file.bytes({0, 1});
        const imaging::Decoded decoded = imaging::decodeTga(file.data(), {});
        ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.error);
        EXPECT_EQ(decoded.image.pixel(0, 0), qRgb(255, 0, 0)) << alphaBits;
        EXPECT_EQ(decoded.image.pixel(1, 0), qRgb(0, 0, 255)) << alphaBits;
    }
}

} // namespace
