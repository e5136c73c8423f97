// Pictures decoded ahead for the full-screen viewer: held at the shown size with their own
// size kept, dropped when no longer near, and a file that cannot be read gives its reason.
#include "imaging/ImageWriter.h"
#include "imaging/Prefetch.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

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

// A dropped decode is told when it ends and no longer counts as running; a stop raised before
// the decode gives a cancelled picture, not an error of the file; a taken picture is ready.
TEST(Prefetch, DroppedDecodesEndAndAreTold) {
    QTemporaryDir d;
    const QString a = d.filePath("a.jpg"), b = d.filePath("b.png");
    ASSERT_TRUE(imaging::writeImage(a, motif(3000, 2000), {}).isEmpty());
    ASSERT_TRUE(imaging::writeImage(b, motif(40, 30), {}).isEmpty());

    std::mutex verrou;
    QStringList finis;
    imaging::Prefetcher cache(QSize(100, 100), imaging::kOpenBudget, [&](const QString& chemin) {
        const std::lock_guard garde(verrou);
        finis.append(chemin);
    });
    cache.prefetch(a);
    cache.keepOnly({});
    EXPECT_FALSE(cache.holds(a));
    for (int n = 0; n < 3000 && cache.decoding() > 0; ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(cache.decoding(), 0);
    {
        const std::lock_guard garde(verrou);
        EXPECT_EQ(finis, QStringList{a});
    }

    EXPECT_FALSE(cache.ready(b));
    EXPECT_EQ(cache.progress(b), 0);
    ASSERT_TRUE(cache.take(b).ok());
    EXPECT_TRUE(cache.ready(b));
    EXPECT_EQ(cache.progress(b), 100);
    EXPECT_EQ(cache.decoding(), 0);

    const std::atomic<bool> arret{true};
    const imaging::ShownPicture arretee =
        imaging::Prefetcher::decode(a, QSize(100, 100), imaging::kOpenBudget, &arret);
    EXPECT_TRUE(arretee.cancelled);
    EXPECT_FALSE(arretee.ok());
}

} // namespace
