// Bitmaps in Windows metafiles: libwmf allocates the palette and pixels a bitmap's header
// announces before it reads them, so a bitmap is read only when it fits its record and what is
// left of the decode's budget; the rest of the picture is drawn either way.
#include "MetafileRecords.h"
#include "Pictures.h"

#include "imaging/ImageLoader.h"
#include "imaging/Limits.h"
#include "imaging/codecs/MetafileBitmap.h"
#include "imaging/codecs/MetafileCodec.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using metafiles::Dib;
using metafiles::kRed;
using metafiles::Wmf;

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*,
                                                                          std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

class MetafileBitmaps : public metafiles::WithApplication {};

// Red then blue, as a DIB's palette stores them (0x00RRGGBB).
QByteArray redAndBlue() {
    return pictures::Bytes().u32(0x00FF0000).u32(0x000000FF).data();
}

// RLE8 of 2 x 1 pixels: a run of two of the second colour, then the bitmap's end.
Dib runLengthBitmap() {
    return Dib{.height = 1,
               .bits = 8,
               .compression = 1,
               .colours = 2,
               .palette = redAndBlue(),
               .pixels = pictures::Bytes().bytes({2, 1, 0, 1}).data()};
}

TEST(MetafileBitmap, BytesLibwmfAllocatesForABitmap) {
    struct Case {
        const char* name;
        Dib dib;
        std::optional<std::int64_t> bytes;
        unsigned presetWidth = 0, presetHeight = 0;
    };
    const QByteArray rows(16, '\0');
    const Case cases[] = {
        {"24 bits, 2 x 2, its rows in the record", Dib{.pixels = rows}, 16},
        {"OS/2 header, 24 bits, 2 x 2", Dib{.pixels = rows, .headerSize = 12}, 16},
        {"RLE8 with a palette of 2 entries, held as 3 bytes each", runLengthBitmap(), 4 + 6},
        {"RLE8 of 1000 x 1000 in 8 bytes: the budget's to judge",
         Dib{.width = 1000, .height = 1000, .bits = 8, .compression = 1, .pixels = rows},
         1000 * 1000},
        {"RLE4 of 10 x 10, unpacked to a byte a pixel",
         Dib{.width = 10, .height = 10, .bits = 4, .compression = 2, .pixels = rows}, 12 * 10},
        {"SetDIBitsToDevice's own size of 1 x 1 over the header's", Dib{.pixels = rows}, 4, 1, 1},
        {"SetDIBitsToDevice's own size of 4 x 4 beyond the pixels", Dib{.pixels = rows},
         std::nullopt, 4, 4},
        {"32767 x 32767 at 32 bits in 16 bytes",
         Dib{.width = 32767, .height = 32767, .bits = 32, .pixels = rows}, std::nullopt},
        {"a palette of 4 billion entries", Dib{.colours = 0xFFFFFFF0, .pixels = rows},
         std::nullopt},
        {"a header of 20 bytes, which libwmf would skip for ever",
         Dib{.pixels = rows, .headerSize = 20}, std::nullopt},
        {"a header longer than the record", Dib{.pixels = rows, .headerSize = 124}, std::nullopt},
        {"rows stored from the top, which libwmf reads 65534 rows high",
         Dib{.height = -2, .pixels = rows}, std::nullopt},
        {"no width", Dib{.width = 0, .pixels = rows}, std::nullopt},
        {"a JPEG inside", Dib{.compression = 4, .pixels = rows}, std::nullopt},
        {"RLE8 announced on 24 bits", Dib{.compression = 1, .pixels = rows}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imaging::wmfBitmapBytes(c.dib.bytes(), c.presetWidth, c.presetHeight), c.bytes)
            << c.name;
    EXPECT_EQ(imaging::wmfBitmapBytes(QByteArrayView("\x28\0", 2), 0, 0), std::nullopt);
}

#ifdef __SANITIZE_ADDRESS__
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

void onMalloc(const volatile void*, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}
void onFree(const volatile void*) {}
#endif

// The largest block allocated while `run` runs; 0 when the allocator cannot be watched.
std::size_t largestAllocation(const std::function<void()>& run) {
#ifdef __SANITIZE_ADDRESS__
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    largest = 0;
    watching = hooked;
    run();
    watching = false;
    return largest;
#else
    run();
    return 0;
#endif
}

// A page of 400 x 100 units, red, with a bitmap stretched over its left quarter.
QByteArray pageWith(const Dib& dib) {
    return Wmf()
        .window(0, 0, 400, 100)
        .pen(kRed)
        .brush(kRed)
        .rectangle(0, 0, 400, 100)
        .stretchDib(0, 0, 100, 100, {dib.width, std::abs(dib.height)}, dib.bytes())
        .placeable(0, 0, 400, 100, 96);
}

// Bitmaps whose header asks libwmf for gigabytes, or to skip bytes for ever, are not read; the
// page under them is drawn, and nothing large is allocated on the way.
TEST_F(MetafileBitmaps, HostileBitmapIsNotReadAndThePageIsDrawn) {
    struct Case {
        const char* name;
        Dib dib;
    };
    const QByteArray rows(16, '\0');
    const Case cases[] = {
        {"32767 x 32767 at 32 bits: 4 GiB of pixels from 16 bytes",
         Dib{.width = 32767, .height = 32767, .bits = 32, .pixels = rows}},
        {"65535 x 65535 in RLE8: 4 GiB unpacked from 2 bytes",
         Dib{.width = 65535,
             .height = 65535,
             .bits = 8,
             .compression = 1,
             .pixels = pictures::Bytes().bytes({0, 1}).data()}},
        {"a palette of 4 billion entries: 12 GiB", Dib{.colours = 0xFFFFFFF0, .pixels = rows}},
        {"a header of 20 bytes", Dib{.pixels = rows, .headerSize = 20}},
    };
    for (const Case& c : cases) {
        imaging::Decoded decoded;
        const std::size_t allocated = largestAllocation(
            [&] { decoded = imaging::decodeAs(imaging::FileType::Wmf, pageWith(c.dib), {}); });
        EXPECT_LT(allocated, std::size_t{64} << 20) << c.name;
        ASSERT_TRUE(decoded.ok()) << c.name << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(400, 100)) << c.name;
        for (const QPoint p : {QPoint(50, 50), QPoint(300, 50)})
            EXPECT_EQ(decoded.image.pixel(p), qRgb(255, 0, 0)) << c.name;
    }
}

// A run-length encoded bitmap is drawn when what is left of the budget holds it, and left out
// when it does not, the page still drawn.
TEST_F(MetafileBitmaps, RunLengthBitmapIsReadWithinTheBudget) {
    const QByteArray file = pageWith(runLengthBitmap());
    const std::int64_t page = imaging::pictureBytes(400, 100, 32), bitmap = 4 + 6;
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    struct Case {
        std::int64_t budget;
        QRgb underBitmap;
    };
    for (const Case c : {Case{imaging::kOpenBudget, blue}, Case{page + bitmap, blue},
                         Case{page + bitmap - 1, red}}) {
        imaging::DecodeOptions options;
        options.memoryBudget = c.budget;
        const imaging::Decoded decoded = imaging::decodeAs(imaging::FileType::Wmf, file, options);
        ASSERT_TRUE(decoded.ok()) << c.budget << ": " << qPrintable(decoded.error);
        ASSERT_EQ(decoded.image.size(), QSize(400, 100)) << c.budget;
        EXPECT_EQ(decoded.image.pixel(50, 50), c.underBitmap) << c.budget;
        EXPECT_EQ(decoded.image.pixel(300, 50), red) << c.budget;
    }
}

} // namespace
