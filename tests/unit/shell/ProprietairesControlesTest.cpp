#include "core/shell/ProprietairesControles.h"

#include <gtest/gtest.h>

// The first feature to take a control owns it; taking it again is allowed to its owner only.
TEST(ProprietairesControles, UnControleNAQuUnProprietaire) {
    ProprietairesControles p;
    EXPECT_TRUE(p.reclame("Crop", "Zoom"));
    EXPECT_TRUE(p.reclame("Crop", "Zoom"));
    EXPECT_FALSE(p.reclame("Crop", "Edition"));
    EXPECT_EQ(p.proprietaire("Crop"), "Zoom");
    EXPECT_TRUE(p.reclame("crop", "Edition")); // names are exact, as objectName is
    EXPECT_EQ(p.proprietaire("Inconnu"), QString());
}
