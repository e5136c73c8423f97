// The miniature generator's rules apart from its window: the sides serve the free size, a run
// closes the dialog, and why a run may not start.
#include "core/batch/FormeMiniatures.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Taille = FormeMiniatures::Taille;

FormeMiniatures prete(Taille taille, int largeur = 0, int hauteur = 0) {
    FormeMiniatures f;
    f.taille = taille;
    f.largeur = largeur;
    f.hauteur = hauteur;
    f.nbFichiers = 3;
    f.format = "BMP";
    f.destin = "/mini";
    return f;
}

} // namespace

TEST(FormeMiniatures, ControlesActifs) {
    FormeMiniatures pendantUnePasse = prete(Taille::Libre);
    pendantUnePasse.enCours = true;
    // Each situation, then the controls it leaves enabled in name order.
    const std::pair<FormeMiniatures, QStringList> cas[] = {
        {prete(Taille::Libre), {"BtGenerer", "Hauteur", "Largeur", "Tminiatures"}},
        {prete(Taille::Large16x9), {"BtGenerer", "Tminiatures"}},
        {pendantUnePasse, {}}, // the whole dialog closed
    };
    for (const auto& [forme, attendus] : cas)
        EXPECT_EQ(forme.actifs().keys(true), attendus) << attendus.join(' ').toStdString();
}

TEST(FormeMiniatures, RefusAvantUnePasse) {
    const auto sans = [](FormeMiniatures f, auto change) {
        change(f);
        return f;
    };
    const struct {
        const char* situation;
        FormeMiniatures forme;
        std::optional<RefusLot> attendu;
    } cas[] = {
        {"one side given", prete(Taille::Libre, 0, 100), std::nullopt},
        {"a shape needs no side", prete(Taille::Classique4x3), std::nullopt},
        {"a run going: nothing told",
         sans(prete(Taille::Libre, 20), [](auto& f) { f.enCours = true; }), RefusLot{}},
        {"an empty list comes first", sans(prete(Taille::Libre), [](auto& f) { f.nbFichiers = 0; }),
         RefusLot{{188}}},
        {"no format before no size", sans(prete(Taille::Libre), [](auto& f) { f.format.clear(); }),
         RefusLot{{189}}},
        {"free size without a side", prete(Taille::Libre), RefusLot{{438}}},
        {"no destination", sans(prete(Taille::Large16x9), [](auto& f) { f.destin.clear(); }),
         RefusLot{{236}, true}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.forme.refus(), c.attendu) << c.situation;
}

// A text typed while neither place is checked goes at the start of the names.
TEST(FormeMiniatures, TexteSansPlaceVaAuDebut) {
    FormeMiniatures f;
    EXPECT_FALSE(f.texteVaAuDebut());
    f.texte = "_m";
    EXPECT_TRUE(f.texteVaAuDebut());
    f.enFin = true;
    EXPECT_FALSE(f.texteVaAuDebut());
}
