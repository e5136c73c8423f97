// The converter's rules apart from its window: which controls each mode and a run leave
// enabled, why a run may not start, and the series a renamed batch is numbered in.
#include "core/batch/FormeConvertisseur.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Mode = FormeConvertisseur::Mode;

// A form ready to run: files listed, a format, a destination typed.
FormeConvertisseur prete(Mode mode) {
    // Every field that refus checks is filled, so a form from here yields no refusal in any mode;
    // each case then spoils one field.
    FormeConvertisseur f;
    f.mode = mode;
    f.nbFichiers = 2;
    f.format = "PNG";
    f.dossier = "/photos/";
    // A batch writes into a folder, while the clipboard and save-as modes take a file name;
    // clearing this is what the "without destination" and "without a name" cases test.
    f.destin = mode == Mode::Lot ? "/sorties" : "collage";
    return f;
}

// The form comes by value, so the change lands on a copy and a temporary from prete can be altered
// inside a table initializer.
FormeConvertisseur avec(FormeConvertisseur f,
                        const std::function<void(FormeConvertisseur&)>& change) {
    change(f);
    return f;
}

} // namespace

TEST(FormeConvertisseur, ControlesActifsParModeEtPendantUnePasse) {
    const QStringList communs = {
        "BtConvertir", "ForceRemplacement", "OKBtn", "PanneauLot", "Tab_options",
        "btAide",      "btAnnuler",         "imag"};
    const QStringList lot = {"Button1", "Recuperer",    "Renomme", "Retirer",
                             "SupFic",  "TousFichiers", "Visu"};
    const QStringList presse = {"btColler", "cbSerie"};
    // The expected lists are sorted by hand because keys(true) gives the enabled controls in name
    // order.
    const auto trie = [](QStringList l) {
        l.sort();
        return l;
    };
    const struct {
        const char* situation;
        Mode mode;
        bool enCours;
        QStringList attendus;
        bool lectureSeule;
    } cas[] = {
        {"a batch", Mode::Lot, false, trie(communs + lot), true},
        {"the clipboard's picture", Mode::PressePapier, false, trie(communs + presse), false},
        {"save-as", Mode::EnregistrerSous, false, trie(communs), false},
        {"a batch running: only Stop", Mode::Lot, true, {"BtStop"}, true},
        {"a paste being written: only Stop", Mode::PressePapier, true, {"BtStop"}, false},
    };
    for (const auto& c : cas) {
        // Only enCours differs from a ready form; a run going leaves Stop alone enabled, whatever
        // the mode.
        const FormeConvertisseur f = avec(prete(c.mode), [&](auto& g) { g.enCours = c.enCours; });
        EXPECT_EQ(f.actifs().keys(true), c.attendus) << c.situation; // enabled, in name order
        EXPECT_EQ(f.destinationLectureSeule(), c.lectureSeule) << c.situation;
    }
}

// std::nullopt means the run may start; an empty RefusLot refuses it with nothing told, and the
// cases pin which refusal wins when two faults meet.
TEST(FormeConvertisseur, RefusAvantUnePasse) {
    const struct {
        const char* situation;
        FormeConvertisseur forme;
        std::optional<RefusLot> attendu;
    } cas[] = {
        {"a batch ready", prete(Mode::Lot), std::nullopt},
        {"a run going: nothing told", avec(prete(Mode::Lot), [](auto& f) { f.enCours = true; }),
         RefusLot{}},
        {"an empty list comes before the format",
         avec(prete(Mode::Lot), [](auto& f) { f.nbFichiers = 0, f.format.clear(); }),
         RefusLot{{188}}},
        {"a paste from a folder that lists nothing",
         avec(prete(Mode::PressePapier), [](auto& f) { f.nbFichiers = 0; }), std::nullopt},
        {"no format", avec(prete(Mode::PressePapier), [](auto& f) { f.format.clear(); }),
         RefusLot{{189}}},
        {"a batch without destination", avec(prete(Mode::Lot), [](auto& f) { f.destin.clear(); }),
         RefusLot{{236}}},
        {"a paste without a name",
         avec(prete(Mode::PressePapier), [](auto& f) { f.destin.clear(); }), RefusLot{{190}, true}},
        {"save-as with an extension typed",
         avec(prete(Mode::EnregistrerSous), [](auto& f) { f.destin = "photo.jpg"; }),
         RefusLot{{191, 192}, true}},
        {"a dot that is no picture extension",
         avec(prete(Mode::EnregistrerSous), [](auto& f) { f.destin = "v1.2"; }), std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.forme.refus(), c.attendu) << c.situation;
}

// "Série" reads the counter afresh ("*" is 1, a narrow counter is widened); OK goes on from
// where the last run left the numbering, at the field's width.
TEST(FormeConvertisseur, SerieDUnLotRenomme) {
    // Each case gives the counter text, whether Série is pressed afresh, the number the last run
    // stopped at and how many files are renamed, then the expected text, first number, width and
    // flags.
    const struct {
        const char* compteur;
        bool nouvelle;
        qint64 suivant;
        int nombre;
        const char* texte;
        qint64 debut;
        int largeur;
        bool elargi, refusee;
    } cas[] = {
        {"*", true, 40, 12, "01", 1, 2, false, false},
        {"7", true, 40, 12, "07", 7, 2, true, false},
        {"95", true, 1, 12, "95", 95, 2, false, true}, // 106 needs three digits
        {"13", false, 13, 12, "13", 13, 2, false, false},
        {"5", false, 9, 12, "5", 9, 1, false, true}, // goes on from 9: 20 needs two digits
        {"", false, 1, 1, "", 1, 0, false, true},
    };
    for (const auto& c : cas) {
        const std::optional<SerieConvertie> serie =
            serieConvertie(c.compteur, c.nouvelle, c.suivant, c.nombre);
        // ASSERT ends the test at the first case with no series, before serie is dereferenced.
        ASSERT_TRUE(serie) << c.compteur;
        EXPECT_EQ(serie->compteur, c.texte) << c.compteur;
        EXPECT_EQ(serie->debut, c.debut) << c.compteur;
        EXPECT_EQ(serie->largeur, c.largeur) << c.compteur;
        EXPECT_EQ(serie->elargi, c.elargi) << c.compteur;
        // A series is refused when its last number outgrows the width: "95" with 12 files reaches
        // 106, three digits for a width of 2.
        EXPECT_EQ(!serie->refus.isEmpty(), c.refusee) << c.compteur;
    }
    // Only a counter that is no number gives no series at all; the empty counter above still gives
    // one, refused.
    EXPECT_FALSE(serieConvertie("x3", true, 1, 2)); // no number: the naming is abandoned
}
