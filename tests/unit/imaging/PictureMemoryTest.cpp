// Large decoded pictures live in memory the engine allocates itself (huge pages): they must
// behave as any QImage, rows padded as Qt pads them, copies independent of the original.
#include "imaging/PictureMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureMemory, LargePicturesBehaveAsOrdinaryImages) {
    struct Case {
        int width, height;
        QImage::Format format;
    };
    const Case cases[] = {
        {1501, 1000, QImage::Format_RGB32},     // 6 MB: allocated by the engine
        {5001, 1000, QImage::Format_Grayscale8}, // odd width: rows padded to 4 bytes
        {300, 200, QImage::Format_ARGB32},       // small: allocated by Qt
    };
    for (const Case& c : cases) {
        QImage image = imaging::newPicture(c.width, c.height, c.format);
        const QImage reference(c.width, c.height, c.format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine());
        image.fill(Qt::white);
        image.setPixel(c.width - 1, c.height - 1, qRgb(0, 0, 0));
        const QImage copy = image.copy();
        image.setPixel(0, 0, qRgb(0, 0, 0));
        EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 255, 255)) << "the copy is its own";
        EXPECT_EQ(copy.pixel(c.width - 1, c.height - 1), qRgb(0, 0, 0));
        QImage shared = image;
        shared.setPixel(1, 1, qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)) << "writing detaches";
    }
}

} // namespace
