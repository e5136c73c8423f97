// The resize dialog's rules apart from its window: the fields kept in proportion, the limit,
// when "Change taille!" may be pressed and the size OK asks for.
#include "core/picture/FormeRedimension.h"

#include <gtest/gtest.h>

namespace {

using Cote = FormeRedimension::Cote;

// Builds a form for a picture of the given size. The sizes must be set before origine(). The cases
// below expect both text fields to hold these sizes afterwards, since invalid input puts them back
// to "1024" and "768".
FormeRedimension ouverte(int largeur, int hauteur) {
    FormeRedimension f;
    f.largeurImage = largeur;
    f.hauteurImage = hauteur;
    f.origine();
    return f;
}

} // namespace

// The value times the numerator over the denominator is rounded with halves going to the even
// neighbour. So 3·1/2 = 1.5 gives 2, 5·1/2 = 2.5 gives 2 and −3·1/2 = −1.5 gives −2. A zero
// denominator gives 0 instead of failing.
TEST(FormeRedimension, ArrondiMoitieAuPair) {
    const struct {
        int valeur, numerateur, denominateur, attendu;
    } cas[] = {
        {800, 768, 1024, 600}, {1, 1, 2, 0},   {3, 1, 2, 2},    {5, 1, 2, 2},
        {7, 1, 2, 4},          {2, 2, 3, 1},   {1, 2, 3, 1},    {-1, 1, 2, 0},
        {-3, 1, 2, -2},        {-5, 3, 4, -4}, {4000, 1, 0, 0}, {4000, 100000, 3, 133333333},
        {1, -1, 2, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(arrondiProportion(c.valeur, c.numerateur, c.denominateur), c.attendu)
            << c.valeur << " * " << c.numerateur << " / " << c.denominateur;
}

// Each case types text into one field of a 1024 x 768 form. With the ratio kept, the other side
// follows by the rounding above: 2·768/1024 = 1.5 becomes 2. Text that is not a number, an emptied
// field or a value over 4000 puts both fields back to the original size. It also gives a different
// Suite, whichever the ratio setting.
TEST(FormeRedimension, SaisieDansUnChamp) {
    const struct {
        const char* situation;
        Cote cote;
        const char* texte;
        bool ratio;
        const char* largeur;
        const char* hauteur;
        FormeRedimension::Suite suite;
    } cas[] = {
        {"the width leads the height", Cote::Largeur, "800", true, "800", "600", {false, true}},
        {"the height leads the width", Cote::Hauteur, "384", true, "512", "384", {false, true}},
        {"a half goes to the even side", Cote::Largeur, "2", true, "2", "2", {false, true}},
        {"zero is kept", Cote::Largeur, "0", true, "0", "0", {false, true}},
        {"negative values are kept", Cote::Largeur, "-8", true, "-8", "-6", {false, true}},
        {"the limit itself", Cote::Largeur, "4000", true, "4000", "3000", {false, true}},
        {"above the limit", Cote::Largeur, "4001", true, "1024", "768", {true, true}},
        {"above the limit, the height", Cote::Hauteur, "4001", false, "1024", "768", {true, true}},
        {"not a number", Cote::Hauteur, "12a", true, "1024", "768", {true, true}},
        {"an emptied field", Cote::Largeur, "", true, "1024", "768", {true, true}},
        {"free sides", Cote::Largeur, "800", false, "800", "768", {}},
    };
    for (const auto& c : cas) {
        FormeRedimension f = ouverte(1024, 768);
        f.conserveRatio = c.ratio;
        EXPECT_EQ(f.saisie(c.cote, QString::fromLatin1(c.texte)), c.suite) << c.situation;
        EXPECT_EQ(f.largeur, QString::fromLatin1(c.largeur)) << c.situation;
        EXPECT_EQ(f.hauteur, QString::fromLatin1(c.hauteur)) << c.situation;
    }
}

// With inhibe set, only the typed text is stored. The other side is not recomputed, the 4000 limit
// is not applied and an empty Suite comes back.
TEST(FormeRedimension, InhibeNeGardeQueLeTexte) {
    FormeRedimension f = ouverte(1024, 768);
    f.inhibe = true;
    EXPECT_EQ(f.saisie(Cote::Largeur, "9999"), FormeRedimension::Suite{});
    EXPECT_EQ(f.largeur, "9999");
    EXPECT_EQ(f.hauteur, "768");
}

// In these cases, changeActif is true as soon as either text differs from the original.
// tailleChoisie gives a size only when both texts parse as positive numbers that are not the
// original size. "01024" parses to 1024, so it gives nothing.
TEST(FormeRedimension, ChangeTailleEtTailleChoisie) {
    const struct {
        const char* largeur;
        const char* hauteur;
        bool actif;
        std::optional<QSize> choisie;
    } cas[] = {
        {"1024", "768", false, std::nullopt},
        {"512", "384", true, QSize(512, 384)},
        {"1024", "700", true, QSize(1024, 700)},
        {"01024", "768", true, std::nullopt}, // another text, the same size: nothing to do
        {"0", "0", true, std::nullopt},
        {"-8", "-6", true, std::nullopt},
        {"800", "x", true, std::nullopt},
    };
    for (const auto& c : cas) {
        FormeRedimension f = ouverte(1024, 768);
        f.largeur = QString::fromLatin1(c.largeur);
        f.hauteur = QString::fromLatin1(c.hauteur);
        EXPECT_EQ(f.changeActif(), c.actif) << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(f.tailleChoisie(), c.choisie) << c.largeur << " x " << c.hauteur;
    }
}
