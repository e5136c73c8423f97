// The rename dialog's rules apart from its window: the group of the chosen mode, OK waiting for a
// valid name, and what typing a name, a root or a counter does.
#include "core/fichiers/FormeRenommer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Single-file mode: the root "Image" and the counter "*" are filled in but belong to the other
// mode.
FormeRenommer seul(const QString& nom) { return {false, nom, "Image", "*"}; }
// Series mode with an empty single name; the counter defaults to "*".
FormeRenommer serie(const QString& racine, const QString& compteur = "*") {
    return {true, {}, racine, compteur};
}

} // namespace

// actifs() maps each control's name to whether it is enabled, and keys(true) keeps the enabled
// ones in name order. A name holding '*' or a tab leaves Ok disabled while its field stays usable.
TEST(FormeRenommer, ControlesActifs) {
    // Each situation, then the controls it leaves enabled in name order.
    const std::pair<FormeRenommer, QStringList> cas[] = {
        {seul("vacances"), {"EdNomFic", "Ok", "lbFichierSeul"}},
        {seul("b*"), {"EdNomFic", "lbFichierSeul"}},
        {seul("a\tb"), {"EdNomFic", "lbFichierSeul"}},
        {serie("Image"),
         {"Compteur", "CompteurAuto", "Racine", "RacineDate", "Serier", "lbCompteur", "lbRacine",
          "lbSerie"}},
    };
    for (const auto& [forme, attendus] : cas)
        EXPECT_EQ(forme.actifs().keys(true), attendus) << attendus.join(' ').toStdString();
    // Both modes return the same number of entries, so a control never drops out of the map; it is
    // only turned off.
    EXPECT_EQ(seul("x").actifs().size(), serie("x").actifs().size()) << "both name every control";
}

// apresSaisie returns the button that becomes the default, whether the typed text is refused, and
// any counter reset. An emptied name still gives Ok. An emptied root sets the counter to Joker. A
// counter that is not a non-negative number, such as "12x", "-3" or an empty one, goes back to
// Premier. "007" is taken as a number, and the "*" counter changes nothing at all.
TEST(FormeRenommer, ApresSaisie) {
    using C = SuiteSaisie::Compteur;
    const struct {
        const char* situation;
        FormeRenommer forme;
        ChampRenommer champ;
        SuiteSaisie attendue;
    } cas[] = {
        {"a name makes OK the default", seul("vacances"), ChampRenommer::Nom, {"Ok"}},
        {"an emptied name is left to the command", seul(""), ChampRenommer::Nom, {"Ok"}},
        {"a star in the name is refused", seul("b*"), ChampRenommer::Nom, {"Ok", true}},
        {"a root makes the series the default", serie("Image"), ChampRenommer::Racine, {"Serier"}},
        {"an emptied root counts from any value", serie("", "12"), ChampRenommer::Racine,
         {"Serier", false, C::Joker}},
        {"a question mark in the root is refused", serie("a?"), ChampRenommer::Racine,
         {"Serier", true}},
        {"the star counter changes nothing", serie("Image", "*"), ChampRenommer::Compteur, {}},
        {"a number with leading zeros", serie("Image", "007"), ChampRenommer::Compteur,
         {"Serier"}},
        {"no number: the first value", serie("Image", "12x"), ChampRenommer::Compteur,
         {"Serier", false, C::Premier}},
        {"a negative number: the first value", serie("Image", "-3"), ChampRenommer::Compteur,
         {"Serier", false, C::Premier}},
        {"an emptied counter: the first value", serie("Image", ""), ChampRenommer::Compteur,
         {"Serier", false, C::Premier}},
    };
    for (const auto& c : cas) {
        const SuiteSaisie suite = c.forme.apresSaisie(c.champ);
        // On failure, prints the default and the refusal flag that were actually returned, next to
        // the situation.
        EXPECT_EQ(suite, c.attendue) << c.situation << ": default " << suite.defaut.toStdString()
                                     << ", refused " << suite.refus;
    }
}
