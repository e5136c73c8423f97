// The adjustments and effects of the engine: their neutral parameters keep the pixels, and
// each keeps the invariant that defines it.
#include "imaging/BumpMap.h"
#include "imaging/ColourAdjust.h"
#include "imaging/Convolution.h"
#include "imaging/Distort.h"
#include "imaging/Equalize.h"
#include "imaging/FrequencyFilter.h"
#include "imaging/Morphology.h"
#include "imaging/PixelBands.h"
#include "imaging/Rotate.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

namespace {

// Noise, so that any pixel moved, mixed or rounded differently shows.
QImage bruit(int largeur, int hauteur, unsigned graine = 7) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    std::mt19937 alea(graine);
    // A fixed seed makes the noise the same on every run. Alpha is forced opaque and the 24 colour
    // bits are random.
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, 0xff000000u | (alea() & 0xffffffu));
    return image;
}

} // namespace

TEST(Ajustements, ParametresNeutresGardentLesPixels) {
    const QImage image = bruit(67, 41);
    const struct {
        const char* operation;
        std::function<QImage(const QImage&)> applique;
    } cas[] = {
        {"brightness and contrast",
         [](const QImage& i) { return imaging::brightnessContrast(i, 0, 0); }},
        {"RGB", [](const QImage& i) { return imaging::adjustRgb(i, 0, 0, 0); }},
        {"HSV", [](const QImage& i) { return imaging::adjustHsv(i, 0, 0, 0); }},
        {"HSV, a full turn", [](const QImage& i) { return imaging::adjustHsv(i, 360, 0, 0); }},
        {"HSL", [](const QImage& i) { return imaging::adjustHsl(i, 0, 0, 0); }},
        {"frequencies, all kept",
         [](const QImage& i) { return imaging::frequencyFilter(i, 0, 100); }},
        {"user filter",
         [](const QImage& i) {
             return imaging::convolve3x3(i, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 0);
         }},
        {"bump map, no depth", [](const QImage& i) { return imaging::bumpMap(i, 45, 30, 0); }},
        {"lens, refraction 1", [](const QImage& i) { return imaging::lens(i, 80, 1.0); }},
        {"wave, no amplitude", [](const QImage& i) { return imaging::wave(i, 0, 20, 30); }},
        {"erosion, radius 0",
         [](const QImage& i) { return imaging::morphology(i, imaging::Morphology::Erode, 0); }},
        {"rotation by 0", [](const QImage& i) { return imaging::rotateImage(i, 0); }},
        {"rotation by 360", [](const QImage& i) { return imaging::rotateImage(i, 360); }},
        {"rotation by -720", [](const QImage& i) { return imaging::rotateImage(i, -720); }},
        {"four quarter turns",
         [](const QImage& i) {
             QImage r = i;
             for (int k = 0; k < 4; ++k)
                 r = imaging::rotateImage(r, 90);
             return r;
         }},
    };
    for (const auto& c : cas) {
        const QImage r = c.applique(image);
        // Results are compared after conversion to RGB32, so a different output format alone does
        // not fail the test.
        EXPECT_EQ(r.convertToFormat(QImage::Format_RGB32), image) << c.operation;
    }
}

TEST(Ajustements, ChangementsVisibles) {
    const QImage image = bruit(40, 30);
    const struct {
        const char* operation;
        QImage resultat;
    } cas[] = {
        {"brightness", imaging::brightnessContrast(image, 30, 0)},
        {"contrast", imaging::brightnessContrast(image, 0, 40)},
        {"RGB", imaging::adjustRgb(image, 10, 0, -10)},
        {"HSV", imaging::adjustHsv(image, 40, 0, 0)},
        {"HSL", imaging::adjustHsl(image, 0, -50, 0)},
        {"frequencies", imaging::frequencyFilter(image, 0, 30)},
        {"user filter", imaging::convolve3x3(image, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, 0)},
        {"bump map", imaging::bumpMap(image, 45, 30, 100)},
        {"lens", imaging::lens(image, 90, 3.0)},
        {"wave", imaging::wave(image, 3, 10, 0)},
        {"rotation", imaging::rotateImage(image, 30)},
    };
    for (const auto& c : cas) {
        EXPECT_FALSE(c.resultat.isNull()) << c.operation;
        // Each non-neutral setting must return an image and change at least one pixel of the
        // noise.
        EXPECT_NE(c.resultat.convertToFormat(QImage::Format_RGB32), image) << c.operation;
    }
}

TEST(Ajustements, ErosionNeGrossitJamaisUnPixel) {
    const QImage image = bruit(53, 37, 3);
    // The check compares every channel of every pixel against the source with the given rule. The
    // ASSERTs return only from this lambda, so a failure stops that one check.
    const auto chaque = [&](const QImage& r, const std::function<bool(int avant, int apres)>& ok) {
        ASSERT_EQ(r.size(), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y), b = r.pixel(x, y);
                ASSERT_TRUE(ok(qRed(a), qRed(b)) && ok(qGreen(a), qGreen(b)) &&
                            ok(qBlue(a), qBlue(b)))
                    << x << "," << y;
            }
    };
    using imaging::Morphology;
    for (int rayon : {1, 2, 4}) {
        // Erode and Open never raise a channel, and Dilate and Close never lower one, at every
        // radius tried.
        const auto plusSombre = [](int avant, int apres) { return apres <= avant; };
        const auto plusClair = [](int avant, int apres) { return apres >= avant; };
        chaque(imaging::morphology(image, Morphology::Erode, rayon), plusSombre);
        chaque(imaging::morphology(image, Morphology::Open, rayon), plusSombre);
        chaque(imaging::morphology(image, Morphology::Dilate, rayon), plusClair);
        chaque(imaging::morphology(image, Morphology::Close, rayon), plusClair);
    }
    // A single bright pixel goes at radius 1, and a dark one in the middle of brightness too.
    QImage point(9, 9, QImage::Format_RGB32);
    point.fill(Qt::black);
    point.setPixel(4, 4, qRgb(255, 255, 255));
    EXPECT_EQ(imaging::morphology(point, Morphology::Erode, 1).pixel(4, 4), qRgb(0, 0, 0));
    // Dilation at radius 1 reaches the diagonal neighbour (3,5) but not (2,5), two columns away.
    EXPECT_EQ(imaging::morphology(point, Morphology::Dilate, 1).pixel(3, 5), qRgb(255, 255, 255));
    EXPECT_EQ(imaging::morphology(point, Morphology::Dilate, 1).pixel(2, 5), qRgb(0, 0, 0));
}

TEST(Ajustements, EgalisationAplatitUneRampe) {
    // 64 levels from 100 to 163, four pixels each: spread over the whole range, evenly.
    QImage rampe(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        rampe.setPixel(x, 0, qRgb(100 + x / 4, 100 + x / 4, 100 + x / 4));
    const QImage r = imaging::equalize(rampe);
    std::array<int, 8> cases{};
    int bas = 255, haut = 0;
    for (int x = 0; x < 256; ++x) {
        const int v = qRed(r.pixel(x, 0));
        EXPECT_EQ(v, qBlue(r.pixel(x, 0)));
        // Splitting 0 to 255 into 8 bins of 32 levels means an even spread puts about 256 / 8 = 32
        // pixels in each bin.
        ++cases[static_cast<std::size_t>(v / 32)];
        bas = std::min(bas, v);
        haut = std::max(haut, v);
        if (x > 0) {
            EXPECT_LE(qRed(r.pixel(x - 1, 0)), v); // the order of the levels is kept
        }
    }
    // Equalization must stretch the ramp to the full range 0 to 255.
    EXPECT_EQ(bas, 0);
    EXPECT_EQ(haut, 255);
    for (int n : cases)
        EXPECT_NEAR(n, 32, 4);
    // A picture of one level has nothing to spread.
    QImage uni(5, 5, QImage::Format_RGB32);
    uni.fill(qRgb(30, 60, 90));
    // A uniform picture has one level, so equalization must return it unchanged.
    EXPECT_EQ(imaging::equalize(uni), uni);
}

TEST(Ajustements, RotationQuelconque) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 10));
    const QImage r = imaging::rotateImage(image, 45, Qt::white);
    EXPECT_EQ(r.size(), QSize(43, 43)); // 40 cos 45 + 20 sin 45, rounded up
    // The centre keeps the source colour, and the corner outside the turned picture takes the
    // white background that was passed in.
    EXPECT_EQ(r.pixel(21, 21), qRgb(200, 10, 10));
    EXPECT_EQ(r.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(imaging::rotateImage(image, 90).size(), QSize(20, 40));
    // A turn of -90 degrees must give the same picture as 270 degrees.
    EXPECT_EQ(imaging::rotateImage(image, -90), imaging::rotateImage(image, 270));
}

TEST(Ajustements, AlphaGardeEtFormats) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 77));
    const QImage r = imaging::brightnessContrast(image, 50, 0);
    // Brightness leaves alpha at 77 while it raises red above 10.
    EXPECT_EQ(qAlpha(r.pixel(1, 1)), 77);
    EXPECT_GT(qRed(r.pixel(1, 1)), 10);
    QImage gris(4, 4, QImage::Format_Indexed8);
    gris.setColorTable({qRgb(0, 0, 0), qRgb(100, 100, 100)});
    gris.fill(1);
    // Palette colour 1 is grey 100, so adding 5 to red gives (105, 100, 100).
    EXPECT_EQ(imaging::adjustRgb(gris, 5, 0, 0).pixel(0, 0), qRgb(105, 100, 100));
}

TEST(Ajustements, ImagesAcceptees) {
    const auto mono = [](int w, int h) {
        QImage i(w, h, QImage::Format_Mono);
        i.fill(0);
        return i;
    };
    const struct {
        const char* image;
        QImage i;
        bool acceptee;
    } cas[] = {
        {"colour, 2 x 2", bruit(2, 2), true},
        {"colour, 1 x 1", bruit(1, 1), false},
        {"colour, 5 x 1", bruit(5, 1), false},
        {"one bit", mono(20, 20), false},
        {"null", QImage(), false},
        {"paletted", QImage(4, 4, QImage::Format_Indexed8), true},
    };
    // In these cases, the 2 x 2 colour picture and the paletted picture are accepted, while images
    // one pixel high, the 1-bit format and a null image are refused.
    for (const auto& c : cas)
        EXPECT_EQ(imaging::canProcess(c.i), c.acceptee) << c.image;
}
