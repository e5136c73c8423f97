// The viewer's sequence over a list of five: keys that stay inside the list, commands that
// wrap around and stop the show, the show with and without loop, and the zoom step down.
#include "core/presentation/Projecteur.h"

#include <gtest/gtest.h>

namespace {

TEST(Projecteur, KeysStayInsideTheListCommandsWrapAround) {
    Projecteur p;
    p.ouvre(4, 5);
    EXPECT_FALSE(p.toucheSuivante()); // Right on the last: nothing
    EXPECT_EQ(p.position(), 4);
    p.suivante(); // next on the last: the first
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(p.texteBarre("*", "/photos/", "a.jpg"), " * /photos/a.jpg [1/5]");
    EXPECT_FALSE(p.touchePrecedente()); // Left on the first: nothing
    p.precedente();
    EXPECT_EQ(p.position(), 4);
    EXPECT_TRUE(p.touchePremiere());
    EXPECT_EQ(p.position(), 0);
    EXPECT_TRUE(p.toucheDerniere());
    EXPECT_EQ(p.position(), 4);
    p.ouvre(9, 5); // an opening past the end wraps to the first
    EXPECT_EQ(p.position(), 0);
}

TEST(Projecteur, AShowWithoutLoopStopsOnTheLastWithTheLoopItWraps) {
    Projecteur p;
    p.ouvre(2, 5);
    EXPECT_TRUE(p.basculeProjection());
    EXPECT_FALSE(p.zoomPermis());
    EXPECT_TRUE(p.tic());
    EXPECT_TRUE(p.toucheSuivante()); // keys do not stop the show
    EXPECT_TRUE(p.enCours());
    EXPECT_FALSE(p.tic()); // past the fifth: stays on it, stopped
    EXPECT_EQ(p.position(), 4);
    EXPECT_FALSE(p.enCours());
    EXPECT_TRUE(p.zoomPermis());

    EXPECT_TRUE(p.basculeBoucle()); // checking the loop while stopped starts the show
    EXPECT_TRUE(p.boucle());
    EXPECT_TRUE(p.tic());
    EXPECT_EQ(p.position(), 0);
    p.derniere(); // a navigation command stops it
    EXPECT_FALSE(p.enCours());
    EXPECT_FALSE(p.tic());
}

TEST(Projecteur, ZoomStepDown) {
    EXPECT_EQ(Projecteur::zoomMoins(20, 50), 20);
    EXPECT_EQ(Projecteur::zoomMoins(20, 20), 20);
    EXPECT_EQ(Projecteur::zoomMoins(150, 50), 100);
}

} // namespace
