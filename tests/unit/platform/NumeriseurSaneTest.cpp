// The system's scanners through SANE, on SANE's own `test` back end.
#include "platform/Numeriseur.h"
#include "support/SaneDeTest.h"

#include <gtest/gtest.h>

// SANE is pointed at its test back end before numeriseurSysteme is asked, so test:0 is the only
// device.
TEST(NumeriseurSane, ListsAndScansTheTestDevice) {
    configureSaneDeTest();
    auto numeriseur = numeriseurSysteme();
    const QList<AppareilNumerisation> appareils = numeriseur->appareils();
    ASSERT_EQ(appareils.size(), 1);
    EXPECT_EQ(appareils.first().nom, "test:0");
    EXPECT_FALSE(appareils.first().description.isEmpty());

    // arret is false so the scan runs, and the callback keeps the last progress value it received.
    std::atomic_bool arret = false;
    int derniere = -1;
    const ResultatNumerisation r =
        numeriseur->numerise("test:0", arret, [&](int p) { derniere = p; });
    ASSERT_EQ(r.fin, ResultatNumerisation::Reussie) << r.erreur.toStdString();
    // The back end's defaults: grey, 8 bits, 80 x 100 mm at 50 dpi.
    EXPECT_FALSE(r.trame.couleur);
    // 80 mm at 50 dpi is 80 / 25.4 × 50 ≈ 157 pixels and 100 mm ≈ 197, checked within 2 pixels.
    EXPECT_NEAR(r.trame.largeur, 157, 2);
    EXPECT_NEAR(r.trame.hauteur, 196, 2);
    // Grey at 8 bits gives one byte per pixel, so the frame holds width × height bytes with no row
    // padding.
    EXPECT_EQ(r.trame.octets.size(), qsizetype(r.trame.largeur) * r.trame.hauteur);
    // Progress ends at 1000, the top of the callback's scale.
    EXPECT_EQ(derniere, 1000);
}

TEST(NumeriseurSane, ColourThreePassesAndDepths) {
    // Colour, colour in three passes, colour at 16 bits and 1-bit line art all come back as 8-bit
    // samples, three per pixel in colour.
    for (const QStringList& reglages :
         {QStringList{"mode Color"}, QStringList{"mode Color", "three-pass true"},
          QStringList{"mode Color", "depth 16"}, QStringList{"depth 1"}}) {
        configureSaneDeTest(reglages);
        std::atomic_bool arret = false;
        const ResultatNumerisation r = numeriseurSysteme()->numerise("test:0", arret, {});
        ASSERT_EQ(r.fin, ResultatNumerisation::Reussie) << reglages.join(", ").toStdString();
        EXPECT_EQ(r.trame.couleur, reglages.first() == "mode Color");
        EXPECT_EQ(r.trame.octets.size(),
                  qsizetype(r.trame.largeur) * r.trame.hauteur * (r.trame.couleur ? 3 : 1));
    }
}

TEST(NumeriseurSane, StoppedOrMissingDevice) {
    configureSaneDeTest();
    // A stop already set before the scan gives Annulee, not Echec.
    std::atomic_bool arret = true;
    EXPECT_EQ(numeriseurSysteme()->numerise("test:0", arret, {}).fin,
              ResultatNumerisation::Annulee);
    arret = false;
    const ResultatNumerisation r = numeriseurSysteme()->numerise("absent:0", arret, {});
    EXPECT_EQ(r.fin, ResultatNumerisation::Echec);
    EXPECT_FALSE(r.erreur.isEmpty());

    // With no settings and an empty QByteArray, the device list comes back empty rather than
    // failing.
    configureSaneDeTest({}, QByteArray());
    EXPECT_TRUE(numeriseurSysteme()->appareils().isEmpty());
}
