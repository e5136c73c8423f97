// Pictures decoded ahead for the full-screen viewer: held at the shown size with their own
// size kept, dropped when no longer near, and a file that cannot be read gives its reason.
#include "imaging/ImageWriter.h"
#include "imaging/Prefetch.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage motif(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return image;
}

TEST(Prefetch, HeldAtTheShownSizeAndDroppedWhenFar) {
    QTemporaryDir d;
    const QString a = d.filePath("a.png"), b = d.filePath("b.jpg"), c = d.filePath("c.png");
    ASSERT_TRUE(imaging::writeImage(a, motif(400, 300), {}).isEmpty());
    ASSERT_TRUE(imaging::writeImage(b, motif(800, 600), {}).isEmpty());
    ASSERT_TRUE(ecrisFichier(c, "pas une image"));

    imaging::Prefetcher cache(QSize(100, 100));
    cache.prefetch(a);
    cache.prefetch(b);
    EXPECT_TRUE(cache.holds(a));
    const imaging::ShownPicture pa = cache.take(a);
    ASSERT_TRUE(pa.ok()) << qPrintable(pa.error);
    EXPECT_EQ(pa.image.size(), QSize(100, 75));
    EXPECT_EQ(pa.fullSize, QSize(400, 300));
    const imaging::ShownPicture pb = cache.take(b);
    EXPECT_EQ(pb.fullSize, QSize(800, 600));
    EXPECT_LE(pb.image.width(), 100);

    cache.keepOnly({b});
    EXPECT_FALSE(cache.holds(a));
    EXPECT_TRUE(cache.holds(b));
    const imaging::ShownPicture pc = cache.take(c);
    EXPECT_FALSE(pc.ok());
    EXPECT_FALSE(pc.error.isEmpty());

    cache.setShownSize(QSize(200, 200)); // another size: nothing decoded for the old one stays
    EXPECT_FALSE(cache.holds(b));
    EXPECT_EQ(cache.take(a).image.size(), QSize(200, 150));
}

} // namespace
