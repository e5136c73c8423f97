#include "core/picture/FormePalette.h"

#include <gtest/gtest.h>

// Values read from the settings come back in range, and the plain encoder takes no grey.
TEST(FormePalette, ValeursLuesRameneesDansLesBornes) {
    ParametresPalette lu;
    lu.qualJPEG = 150;
    lu.compressionPNG = -3;
    lu.comprTIFF = 7;
    lu.extensionJPG = 2;
    lu.extensionTIF = -1;
    lu.ancienFormatJPEG = true;
    lu.jpegGray = true;
    lu.entrel = true;
    const FormePalette f(lu);
    EXPECT_EQ(f.valeurs().qualJPEG, 100);
    EXPECT_EQ(f.valeurs().compressionPNG, 0);
    EXPECT_EQ(f.texteComprTIFF(), "Aucune");
    EXPECT_EQ(f.extensionJPG(), "jpg");
    EXPECT_EQ(f.extensionTIF(), "tif");
    EXPECT_FALSE(f.valeurs().jpegGray);
    EXPECT_TRUE(f.valeurs().entrel); // kept, but off while the plain encoder is chosen
    EXPECT_FALSE(f.entrelActif());
    EXPECT_FALSE(f.jpegGrayActif());
}

TEST(FormePalette, AncienFormatDecocheLesNiveauxDeGris) {
    FormePalette f;
    f.setJpegGray(true);
    f.setEntrel(true);
    EXPECT_TRUE(f.valeurs().jpegGray);
    f.setAncienFormat(true);
    EXPECT_FALSE(f.valeurs().jpegGray);
    f.setJpegGray(true); // a disabled box cannot be checked
    f.setEntrel(false);
    EXPECT_FALSE(f.valeurs().jpegGray);
    EXPECT_TRUE(f.valeurs().entrel);
    f.setAncienFormat(false);
    EXPECT_TRUE(f.jpegGrayActif());
    EXPECT_FALSE(f.valeurs().jpegGray); // stays unchecked until the user checks it again
    f.setComprTIFF(2);
    f.setExtensionTIF(1);
    f.setExtensionJPG(1);
    EXPECT_EQ(f.texteComprTIFF(), "PACKBITS");
    EXPECT_EQ(f.extensionTIF(), "tiff");
    EXPECT_EQ(f.extensionJPG(), "jpeg");
}
