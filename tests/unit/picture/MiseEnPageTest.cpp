// Where a printed picture goes on its page, in centimetres.
#include "core/picture/MiseEnPage.h"

#include <gtest/gtest.h>

namespace {
const QSizeF A4(21.0, 29.7);
}

// The margins are given as left, top, right, bottom, and the alignments place the picture in the
// area they leave on an A4 page. Centred with margins {1,1,3,1}, the area is 21−1−3 = 17 wide, so
// x = 1 + (17−10)/2 = 4.5. An oversized picture keeps its size and can start at a negative x. A
// negative width becomes 0.
TEST(MiseEnPage, PlaceAndSizeOnThePage) {
    const struct {
        const char* cas;
        MargesPage marges;
        Alignement horizontal, vertical;
        QSizeF taille;
        QRectF attendu;
    } cas[] = {
        {"top left sits on the margins",
         {1, 2, 1, 1},
         Alignement::Debut,
         Alignement::Debut,
         {10, 5},
         {1, 2, 10, 5}},
        {"centred in the area the margins leave",
         {1, 1, 3, 1},
         Alignement::Centre,
         Alignement::Centre,
         {10, 5},
         {1 + (17 - 10) / 2.0, 1 + (27.7 - 5) / 2, 10, 5}},
        {"bottom right against the far margins",
         {1, 1, 2, 3},
         Alignement::Fin,
         Alignement::Fin,
         {10, 5},
         {21 - 2 - 10, 29.7 - 3 - 5, 10, 5}},
        {"larger than the area: the size asked for, still centred",
         {1, 1, 1, 1},
         Alignement::Centre,
         Alignement::Debut,
         {25, 5},
         {-2, 1, 25, 5}},
        {"margins that meet leave an empty area",
         {15, 1, 15, 1},
         Alignement::Debut,
         Alignement::Debut,
         {4, 3},
         {15, 1, 4, 3}},
        {"no size, no picture",
         {1, 1, 1, 1},
         Alignement::Debut,
         Alignement::Debut,
         {-4, 3},
         {1, 1, 0, 3}},
    };
    // Positions are compared within 1e-9 because the expected values come from floating-point sums
    // such as 29.7 − 3 − 5.
    for (const auto& c : cas) {
        const QRectF r = rectangleImage(A4, {c.marges, c.horizontal, c.vertical, c.taille});
        EXPECT_NEAR(r.x(), c.attendu.x(), 1e-9) << c.cas;
        EXPECT_NEAR(r.y(), c.attendu.y(), 1e-9) << c.cas;
        EXPECT_NEAR(r.width(), c.attendu.width(), 1e-9) << c.cas;
        EXPECT_NEAR(r.height(), c.attendu.height(), 1e-9) << c.cas;
    }
    // Left and right margins of 15 on a 21 cm page would leave −9 cm, so the printable width is
    // held at 0.
    EXPECT_EQ(zoneImprimable(A4, {15, 1, 15, 1}).width(), 0);
}

// The picture is scaled to fit the area with its proportions kept. A 1000 x 500 picture in 19 x
// 27.7 is limited by width and gives 19 x 9.5. A 500 x 1000 picture is limited by height and gives
// 13.85 x 27.7. An empty picture or area gives 0 x 0.
TEST(MiseEnPage, FittedSizeKeepsThePicturesProportions) {
    const struct {
        QSizeF zone;
        QSize image;
        QSizeF attendu;
    } cas[] = {
        {{19, 27.7}, {1000, 500}, {19, 9.5}},     // as wide as the area
        {{19, 27.7}, {500, 1000}, {13.85, 27.7}}, // as high as the area
        {{19, 27.7}, {0, 10}, {0, 0}},            // no picture
        {{0, 27.7}, {10, 10}, {0, 0}},            // no area
    };
    for (const auto& c : cas) {
        const QSizeF t = tailleAjustee(c.zone, c.image);
        EXPECT_NEAR(t.width(), c.attendu.width(), 1e-9) << c.image.width();
        EXPECT_NEAR(t.height(), c.attendu.height(), 1e-9) << c.image.width();
    }
}
