// The binary portable maps are read by hand: they must give what Qt's reader gives for every
// depth and header layout, and refuse a file cut short.
#include "Pictures.h"

#include "imaging/codecs/PnmCodec.h"
#include "imaging/codecs/QtCodec.h"

#include <gtest/gtest.h>

namespace {

// A map with `samples` values from 0 to `maxValue`, one byte each up to 255, else two.
QByteArray map(const char* header, int samples, int maxValue) {
    QByteArray data(header);
    for (int i = 0; i < samples; ++i) {
        const int v = (i * 7919 + 11) % (maxValue + 1);
        if (maxValue > 255)
            data.append(static_cast<char>(v >> 8));
        data.append(static_cast<char>(v & 0xFF));
    }
    return data;
}

TEST(Pnm, BinaryMapsMatchQtsReader) {
    const struct {
        const char* name;
        QByteArray data;
        QImage::Format format;
    } cases[] = {
        {"colour 8 bits", map("P6\n7 5\n255\n", 7 * 5 * 3, 255), QImage::Format_RGB32},
        {"colour 4 bits, comments", map("P6\n# made by hand\n7 5 # size\n15\n", 7 * 5 * 3, 15),
         QImage::Format_RGB32},
        {"colour 16 bits", map("P6 7 5 65535\n", 7 * 5 * 3, 65535), QImage::Format_RGB32},
        {"grey 8 bits", map("P5\n9 4\n255\n", 9 * 4, 255), QImage::Format_Grayscale8},
        {"grey 16 bits", map("P5\n9 4\n1000\n", 9 * 4, 1000), QImage::Format_Grayscale8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const imaging::Decoded ours = imaging::decodePnm(c.data, {});
        ASSERT_TRUE(ours.ok()) << qPrintable(ours.error);
        EXPECT_EQ(ours.image.format(), c.format);
        const imaging::Decoded qt = imaging::decodeWithQt(c.data, "ppm", {});
        ASSERT_TRUE(qt.ok());
        ASSERT_EQ(ours.image.size(), qt.image.size());
        EXPECT_LE(pictures::largestDifference(ours.image, qt.image), 1);
    }
}

TEST(Pnm, RefusesWhatItCannotRead) {
    const QByteArray refused[] = {
        map("P6\n4 4\n255\n", 4 * 4 * 3 - 1, 255), // one byte short
        map("P6\n4 4\n0\n", 48, 255),            // no sample value allowed
        map("P5\n70000 2\n255\n", 16, 255),      // beyond the limits
        QByteArray("P7\n1 1\n255\n\0", 12),
    };
    for (const QByteArray& data : refused) {
        const imaging::Decoded d = imaging::decodePnm(data, {});
        EXPECT_FALSE(d.ok()) << data.left(12).constData();
        EXPECT_FALSE(d.error.isEmpty());
    }
    // The text forms still go through Qt's reader.
    const imaging::Decoded text = imaging::decodePnm(QByteArray("P3\n1 1\n255\n10 20 30\n"), {});
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.image.pixel(0, 0), qRgb(10, 20, 30));
}

} // namespace
