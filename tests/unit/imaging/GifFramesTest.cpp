// A GIF read frame after frame: the frames in order with their own delays, a damaged frame
// that ends the reading on the frames before it, and the first frame still what decodeGif gives.
#include "imaging/codecs/GifFrames.h"
#include "imaging/codecs/GifCodec.h"
#include "support/GifTest.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Rouge = 0xFFFF0000, Vert = 0xFF00FF00, Bleu = 0xFF0000FF;
const QList<ImageGifTest> kTrois = {{Rouge, 10}, {Vert, 20}, {Bleu, 30}};

} // namespace

TEST(GifFrames, FramesInOrderWithTheirDelaysThenTheEnd) {
    const QByteArray octets = animationGif(6, 4, kTrois);
    imaging::GifFrames images(octets, {});
    for (const ImageGifTest& attendue : kTrois) {
        const std::optional<imaging::GifFrame> image = images.next();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->delay, attendue.delai);
        EXPECT_EQ(image->screen.size(), QSize(6, 4));
        EXPECT_EQ(image->screen.pixel(5, 3), attendue.couleur);
    }
    EXPECT_FALSE(images.next());
    EXPECT_TRUE(images.error().isEmpty()) << qPrintable(images.error());
    EXPECT_EQ(images.count(), 3);
}

// The first frame as a picture is the first frame of the animation.
TEST(GifFrames, FirstFrameIsTheDecodedPicture) {
    const imaging::Decoded image = imaging::decodeGif(animationGif(6, 4, kTrois), {});
    ASSERT_TRUE(image.ok()) << qPrintable(image.error);
    EXPECT_EQ(image.image.pixel(0, 0), Rouge);
    EXPECT_EQ(image.image.format(), QImage::Format_RGB32); // every pixel covered
}

// A frame that cannot be read ends the reading with a reason, the frames before it given; a
// damaged first frame gives nothing, and decodeGif refuses the file.
TEST(GifFrames, DamagedFrameEndsTheReading) {
    for (int abimee : {0, 1, 2}) {
        const QByteArray octets = animationGifAbimee(6, 4, kTrois, abimee);
        imaging::GifFrames images(octets, {});
        for (int i = 0; i < abimee; ++i) {
            const std::optional<imaging::GifFrame> image = images.next();
            ASSERT_TRUE(image) << abimee;
            EXPECT_EQ(image->screen.pixel(0, 0), kTrois[i].couleur);
        }
        EXPECT_FALSE(images.next()) << abimee;
        EXPECT_FALSE(images.error().isEmpty()) << abimee;
        EXPECT_FALSE(images.next()) << abimee; // and stays ended
        EXPECT_EQ(imaging::decodeGif(octets, {}).ok(), abimee > 0) << abimee;
    }
}

TEST(GifFrames, NotAGif) {
    imaging::GifFrames images(QByteArrayView("PNG but not really"), {});
    EXPECT_FALSE(images.next());
    EXPECT_FALSE(images.error().isEmpty());
}
