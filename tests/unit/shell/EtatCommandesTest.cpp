// Which commands the main window offers in each situation, as one table.
#include "core/shell/EtatCommandes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Baseline for most rows: commands on and one file selected, with every other field as
// SituationCommandes{} leaves it; the tests call this a picture shown.
SituationCommandes montree() {
    SituationCommandes s;
    s.commandesActives = true;
    s.nbSelectionnes = 1;
    return s;
}

// Builds on montree and adds two pending modifications, so rows derived from it exercise the lock
// on file commands that a non-zero nbModifs brings.
SituationCommandes modifiee() {
    SituationCommandes s = montree();
    s.nbModifs = 2;
    return s;
}

} // namespace

// Each row gives a situation and the exact list of representatives that must be enabled. Any
// representative not listed must come back false, so a row checks disabled controls as strictly as
// enabled ones.
TEST(EtatCommandes, OneRowPerSituation) {
    // Applies the change to a copy and returns it, so each row starts from its own fresh montree
    // or modifiee value instead of sharing one.
    const auto avec = [](SituationCommandes s, auto change) {
        change(s);
        return s;
    };
    // One representative of each group of controls; a row lists those enabled.
    const QStringList temoins = {"ZoomIn",   "Crop",  "CopieFic", "DF_selectionne",
                                 "BtDestin", "Lecteurs", "selfics", "FilterComboBox1",
                                 "SauverImage", "Fichier", "Menu1"};
    // The label sits beside its state so that a failure message names the row that broke.
    const struct {
        const char* situation;
        SituationCommandes etat;
        QStringList actives;
    } cas[] = {
        {"no folder, nothing shown", SituationCommandes{},
         {"BtDestin", "Lecteurs", "selfics", "FilterComboBox1", "Menu1"}},
        {"a picture shown", montree(),
         {"ZoomIn", "Crop", "CopieFic", "DF_selectionne", "BtDestin", "Lecteurs", "selfics",
          "FilterComboBox1", "Fichier", "Menu1"}},
        {"a picture modified: file commands locked", modifiee(), {"ZoomIn", "Crop", "SauverImage"}},
        {"modified, the lock off", avec(modifiee(), [](auto& s) { s.securite = false; }),
         {"ZoomIn", "Crop", "CopieFic", "DF_selectionne", "BtDestin", "Lecteurs", "SauverImage",
          "Fichier", "Menu1"}},
        {"modified, nothing selected", avec(modifiee(), [](auto& s) { s.nbSelectionnes = 0; }),
         {"ZoomIn", "Crop", "CopieFic", "DF_selectionne", "BtDestin", "Lecteurs", "SauverImage",
          "Fichier", "Menu1"}},
        {"a read-only file modified", avec(modifiee(), [](auto& s) { s.lectureSeule = true; }),
         {"ZoomIn", "Crop"}},
        {"read-only, save asked for by hand",
         avec(modifiee(), [](auto& s) { s.lectureSeule = s.sauvegardeDemandee = true; }),
         {"ZoomIn", "Crop", "SauverImage"}},
        {"a picture that cannot be edited", avec(montree(), [](auto& s) { s.modifiable = false; }),
         {"ZoomIn", "CopieFic", "DF_selectionne", "BtDestin", "Lecteurs", "selfics",
          "FilterComboBox1", "Fichier", "Menu1"}},
        {"busy: only the zoom goes on", avec(modifiee(), [](auto& s) { s.occupe = true; }),
         {"ZoomIn"}},
        {"busy, nothing modified", avec(montree(), [](auto& s) { s.occupe = true; }), {"ZoomIn"}},
        {"the sorted tab", avec(montree(), [](auto& s) { s.onglet = SituationCommandes::Triees; }),
         {"ZoomIn", "Crop", "CopieFic", "BtDestin", "Lecteurs", "selfics", "FilterComboBox1",
          "Fichier", "Menu1"}},
        {"the html tab", avec(montree(), [](auto& s) { s.onglet = SituationCommandes::Html; }),
         {"ZoomIn", "Crop", "CopieFic", "BtDestin", "Lecteurs", "selfics", "FilterComboBox1",
          "Fichier", "Menu1"}},
    };
    // The ASSERT stops the test if etatCommandes leaves a representative out of its map. Without
    // it, value() would give false for the missing key and silently pass every row that expects it
    // disabled.
    for (const auto& c : cas) {
        const QMap<QString, bool> etat = etatCommandes(c.etat);
        for (const QString& nom : temoins) {
            ASSERT_TRUE(etat.contains(nom)) << qPrintable(nom);
            EXPECT_EQ(etat.value(nom), c.actives.contains(nom)) << c.situation << ": " << qPrintable(nom);
        }
    }
}

// Every control of a group follows its representative.
TEST(EtatCommandes, GroupsMoveTogether) {
    // With the picture not editable, the first list must be off like Crop, and the other two lists
    // on. This matches the "cannot be edited" row above, where ZoomIn and DF_selectionne stay
    // enabled.
    SituationCommandes s = montree();
    s.modifiable = false;
    const QMap<QString, bool> etat = etatCommandes(s);
    for (const char* nom : {"Ajustements", "Effets", "redim", "redim169", "redim43", "Crop"})
        EXPECT_FALSE(etat.value(nom)) << nom;
    for (const char* nom : {"DF_Debut", "Poubelle", "miniatur", "renom", "Edite", "Papierpeint1"})
        EXPECT_TRUE(etat.value(nom)) << nom;
    for (const char* nom : {"ZoomOut", "btCentre", "SauveSous"})
        EXPECT_TRUE(etat.value(nom)) << nom;
}

// The links and the picture searches stay offered while a picture is modified (opening a link
// or going to a result asks to save first); only a running operation holds them.
TEST(EtatCommandes, LinksAreHeldOnlyByARunningOperation) {
    // Each link is checked in three states: no folder, a modified picture, and a modified picture
    // with an operation running; only the last may turn it off.
    SituationCommandes occupee = modifiee();
    occupee.occupe = true;
    for (const char* nom : {"AccesDirect", "SpeedButton1", "SpeedButton4", "Rechercheidentiques1",
                            "Recherchesurnom1"}) {
        EXPECT_TRUE(etatCommandes(SituationCommandes{}).value(nom)) << nom;
        EXPECT_TRUE(etatCommandes(modifiee()).value(nom)) << nom;
        EXPECT_FALSE(etatCommandes(occupee).value(nom)) << nom;
    }
}

// The items that follow the shown file, the view and the clipboard rather than the list.
TEST(EtatCommandes, ItemsOfTheShownFileTheViewAndTheClipboard) {
    // Each row holds a change applied to a shown PNG and the items that must then be on.
    // Capture-free lambdas convert to the plain function pointer.
    const struct {
        const char* situation;
        void (*change)(SituationCommandes&);
        QStringList actifs;
    } cas[] = {
        {"a PNG, nothing known", [](SituationCommandes&) {}, {"CurZoom"}},
        {"a JPEG file",
         [](SituationCommandes& s) { s.extension = "JPEG"; },
         {"CurZoom", "jpegjpg1"}},
        {"a GIF",
         [](SituationCommandes& s) { s.extension = "GIF"; },
         {"CurZoom", "VoiranimationGIF"}},
        {"an editor known",
         [](SituationCommandes& s) { s.commandeEdition = true; },
         {"CurZoom", "PMExecuter", "ExecuterFic"}},
        {"a JPEG modified, files locked",
         [](SituationCommandes& s) { s.extension = "JPEG", s.nbModifs = 1; },
         {"CurZoom"}},
        {"an editor known, busy",
         [](SituationCommandes& s) { s.commandeEdition = s.occupe = true; },
         {"CurZoom"}},
        {"zoomed", [](SituationCommandes& s) { s.vueZoomee = true; }, {"CurZoom", "CurZoom_d"}},
        {"zoomed while cropping",
         [](SituationCommandes& s) { s.vueZoomee = s.rognage = true; },
         {}},
        {"a picture on the clipboard, files listed",
         [](SituationCommandes& s) { s.pressePapierImage = true, s.nbFichiers = 3; },
         {"CurZoom", "Crerimageavecpressepapier1", "Recherchevisuelle1"}},
    };
    // Only these items are compared here; the list-driven controls of the first test are left out.
    const QStringList temoins = {"jpegjpg1",  "VoiranimationGIF", "PMExecuter",
                                 "ExecuterFic", "CurZoom",         "CurZoom_d",
                                 "Crerimageavecpressepapier1", "Recherchevisuelle1"};
    for (const auto& c : cas) {
        // Every row starts from a shown PNG, so the empty change of "a PNG, nothing known" is the
        // baseline where only CurZoom is on.
        SituationCommandes s = montree();
        s.extension = "PNG";
        // Changes written as s.extension = "JPEG", s.nbModifs = 1 use the comma operator, so both
        // fields are set.
        c.change(s);
        // value() gives false for a key absent from the map, so an item that etatCommandes omits
        // reads here as disabled rather than failing.
        const QMap<QString, bool> etat = etatCommandes(s);
        for (const QString& nom : temoins)
            EXPECT_EQ(etat.value(nom), c.actifs.contains(nom)) << c.situation << ": " << qPrintable(nom);
    }
}
