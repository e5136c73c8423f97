/*
 * Checks that cheminPapierPeint appends the picture's name to the folder and replaces any
 * extension, whatever its case, with a lower-case .bmp.
 */
#include "core/presentation/PapierPeint.h"

#include <gtest/gtest.h>

// The bitmap takes the picture's name without its last extension.
TEST(PapierPeint, BitmapName) {
    const struct {
        const char* nom;
        const char* attendu;
    } cas[] = {{"plage.jpg", "/d/plage.bmp"},
               {"plage.BMP", "/d/plage.bmp"},
               {"vue.d.ete.png", "/d/vue.d.ete.bmp"},
               {"sans", "/d/sans.bmp"}};
    for (const auto& c : cas)
        EXPECT_EQ(cheminPapierPeint("/d/", QString::fromUtf8(c.nom)), QString::fromUtf8(c.attendu))
            << c.nom;
}
