// The name of the next captured picture and the format its extension writes.
#include "core/presentation/NomCapture.h"

#include <gtest/gtest.h>

// The name is the root, the counter padded with zeros to the width, a dot and the extension: 7 at
// width 3 gives 007, and an empty root leaves only the digits.
TEST(NomCapture, RootCounterWidthAndExtension) {
    const struct {
        const char* racine;
        int compteur;
        int largeur;
        const char* extension;
        const char* nom;
    } cas[] = {
        {"Image", 7, 3, "png", "Image007.png"},
        {"Image", 1, 5, "jpg", "Image00001.jpg"},
        {"", 42, 6, "tif", "000042.tif"},
        // A counter wider than the width is written whole, never cut to its first digits.
        {"Image", 12, 1, "jpg", "Image12.jpg"},
        {"Image", 123456, 5, "bmp", "Image123456.bmp"},
        {"Vue ", 999999, 6, "xyz", "Vue 999999.xyz"},
    };
    for (const auto& c : cas) {
        const NomCapture n{c.racine, c.compteur, c.largeur, c.extension};
        EXPECT_EQ(n.nom(), QString::fromUtf8(c.nom)) << c.nom;
    }
}

// avance adds one to the counter, but at CompteurMax it stays there.
TEST(NomCapture, CounterGoesOnAfterACaptureUpToItsLargest) {
    NomCapture n{"Image", 7, 3, "png"};
    n.avance();
    EXPECT_EQ(n.nom(), QStringLiteral("Image008.png"));
    n.compteur = NomCapture::CompteurMax;
    n.avance();
    EXPECT_EQ(n.compteur, NomCapture::CompteurMax);
}

// Case does not matter: jpg, jpeg and jpe give JPEG, tif and tiff give TIFF, pcx gives PCX and png
// gives PNG.
TEST(NomCapture, ExtensionChoosesTheFormat) {
    const struct {
        const char* extension;
        FormatCapture format;
    } cas[] = {
        {"jpg", FormatCapture::Jpeg}, {"jpeg", FormatCapture::Jpeg}, {"JPG", FormatCapture::Jpeg},
        {"jpe", FormatCapture::Jpeg}, {"pcx", FormatCapture::Pcx},   {"PNG", FormatCapture::Png},
        {"tif", FormatCapture::Tiff}, {"tiff", FormatCapture::Tiff}, {"bmp", FormatCapture::Bmp},
        {"xyz", FormatCapture::Bmp},  {"", FormatCapture::Bmp},      {"gif", FormatCapture::Bmp},
    };
    // Any other extension, gif and the empty one included, falls back to BMP.
    for (const auto& c : cas)
        EXPECT_EQ(formatCapture(QString::fromUtf8(c.extension)), c.format) << c.extension;
}
