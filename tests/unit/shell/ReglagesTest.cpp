/*
 * Tests typed settings access and the program parameters stored through it. Reglages wraps a
 * storage backend and a current section, and reads fall back to a default when a key is absent or
 * unreadable. lisParametres and ecrisParametresSortie name their keys from entries of the French
 * label table, so that table must be loaded first. The memory store records each write in order
 * and can be made to fail, while the INI store checks a round trip through a real file.
 */
#include "core/shell/Parametres.h"
#include "core/shell/Reglages.h"
#include "core/shell/TableLibelles.h"
#include "platform/StockageIni.h"
#include "support/FichiersTest.h"
#include "support/StockageMemoire.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Labels as the shipped French file names the settings values.
TableLibelles libellesFrancais() {
    // Loads the shipped French language file, so key names follow that file's lines.
    TableLibelles t;
    t.charge(cheminLangueFrancaise());
    return t;
}

} // namespace

TEST(Reglages, TypedValuesWithDefaults) {
    // Keeps a raw pointer to inspect the store after Reglages takes the unique_ptr.
    auto stockage = std::make_unique<StockageMemoire>();
    auto* s = stockage.get();
    // Keys are kept as section/key, so with section "S" the key "entier" reads S/entier.
    s->valeurs = {{"S/entier", "42"}, {"S/mauvais", "abc"}, {"S/vide", ""},
                  {"S/vrai", "7"},    {"S/faux", "0"},      {"S/drapeauMauvais", "oui"}};
    Reglages r(std::move(stockage));
    r.setSection("S");
    // Non-numeric and empty values give the default. Any non-zero number reads as true, and a
    // non-numeric flag keeps its default.
    EXPECT_EQ(r.lisEntier("entier", 1), 42);
    EXPECT_EQ(r.lisEntier("mauvais", 5), 5);
    EXPECT_EQ(r.lisEntier("vide", 5), 5);
    EXPECT_EQ(r.lisEntier("absent", -3), -3);
    EXPECT_TRUE(r.lisDrapeau("vrai", false));
    EXPECT_FALSE(r.lisDrapeau("faux", true));
    EXPECT_TRUE(r.lisDrapeau("drapeauMauvais", true));
    EXPECT_EQ(r.lisTexte("absent", "def"), "def");
    // Writes are stored as text: flags as "1", integers in signed decimal.
    r.ecrisDrapeau("d", true);
    r.ecrisEntier("e", -12);
    EXPECT_EQ(s->valeurs.value("S/d"), "1");
    EXPECT_EQ(s->valeurs.value("S/e"), "-12");
}

TEST(Reglages, IniFileRoundTripInTheLabelSection) {
    // The file sits in a subfolder that does not exist yet, so the INI store has to create it.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Sorelle/Logiciels.ini");
    const TableLibelles l = libellesFrancais();
    {
        // The enclosing block destroys this Reglages before the read below, so the file is written
        // and closed before a second store opens it.
        Reglages r(std::make_unique<StockageIni>(chemin));
        r.setSection(l.Libelle(51));
        Parametres p;
        p.largeur = 800;
        p.police = QString::fromUtf8("DejaVu Sans");
        p.coulImg = 0x0000FF; // red
        p.dernierRep = QString::fromUtf8("/tmp/dossier accentué");
        ecrisParametresSortie(r, l, p);
    }
    Reglages r(std::make_unique<StockageIni>(chemin));
    r.setSection(l.Libelle(51));
    const Parametres p = lisParametres(r, l, "/prog/");
    EXPECT_EQ(p.largeur, 800);
    EXPECT_EQ(p.police, QString::fromUtf8("DejaVu Sans"));
    EXPECT_EQ(p.coulImg, 0x0000FF);
    EXPECT_EQ(p.dernierRep, QString::fromUtf8("/tmp/dossier accentué"));
    EXPECT_EQ(p.repCopie, "/prog/"); // options value, not written at exit
}

TEST(Parametres, EmptyStoreGivesDesignedDefaultsAndBadWidthReadsAsDesigned) {
    const TableLibelles l = libellesFrancais();
    auto stockage = std::make_unique<StockageMemoire>();
    // Stores a non-numeric value under label 59's key; it still reads as the designed 599, the
    // same as an absent value.
    stockage->valeurs.insert(l.Libelle(51) + "/" + l.Libelle(59), "abc");
    Reglages r(std::move(stockage));
    r.setSection(l.Libelle(51));
    const Parametres p = lisParametres(r, l, "/prog/");
    EXPECT_EQ(p.repCopie, "/prog/");
    EXPECT_EQ(p.gauche, 1);
    EXPECT_EQ(p.haut, 1);
    EXPECT_EQ(p.largeur, 599);
    EXPECT_EQ(p.hauteur, 505);
    // Worked rounding: 599 / 3 = 199.67 gives 200, and 505 / 3 = 168.33 gives 168.
    EXPECT_EQ(p.gLargeur, 200); // 599 / 3 rounded
    EXPECT_EQ(p.gHauteur, 168);
    EXPECT_EQ(p.police, "Arial");
    EXPECT_EQ(p.taillePolice, 10);
    EXPECT_EQ(p.coulImg, 0x808080);
    EXPECT_EQ(p.palette.qualJPEG, 75);
    EXPECT_TRUE(p.triFicOuvert);
    EXPECT_EQ(p.etatFenetre, 2);
    EXPECT_EQ(p.panelFichiers, 160);
    EXPECT_EQ(p.panelFichiersSel, 120);
}

TEST(Parametres, ExitWritesInTheExitOrderAndStopsAtTheFirstFailure) {
    const TableLibelles l = libellesFrancais();
    auto stockage = std::make_unique<StockageMemoire>();
    auto* s = stockage.get();
    Reglages r(std::move(stockage));
    r.setSection(l.Libelle(51));
    // Default parameters are written, and ecritures lists each key in write order, label-named and
    // fixed names mixed.
    ecrisParametresSortie(r, l, Parametres{});
    const QString G = "G";
    const QStringList attendu = {
        l.Libelle(53), l.Libelle(54), l.Libelle(56), l.Libelle(57), l.Libelle(58),
        l.Libelle(59), l.Libelle(60), G + l.Libelle(57), G + l.Libelle(58), G + l.Libelle(59),
        G + l.Libelle(60), "Panel_Fichiers_sel", "Panel_Fichiers", l.Libelle(381),
        l.Libelle(382), l.Libelle(405), "AncienFormatJPEG", "QualJPEG", "JpegGray", "Entrel",
        "extensionJPG", "PCXCompress", "PNGEntrela", "CompressionPNG", "ComprTIFF",
        "extensionTIF", "CoulImg", "PosParamTop", "PosParamLeft", l.Libelle(388)};
    EXPECT_EQ(s->ecritures, attendu);
    EXPECT_EQ(s->valeurs.value(l.Libelle(51) + "/QualJPEG"), "75");

    s->ecritures.clear();
    // With echecALEcriture at 3, the store fails partway through. ecrisParametresSortie then
    // throws ErreurReglages and writes nothing after the failure, leaving only the first three
    // keys recorded.
    s->echecALEcriture = 3;
    EXPECT_THROW(ecrisParametresSortie(r, l, Parametres{}), ErreurReglages);
    EXPECT_EQ(s->ecritures, attendu.mid(0, 3));
}

TEST(Parametres, PlatformColourValuesAreBlueGreenRed) {
    // The stored value keeps red in its lowest byte and the RGB value keeps it highest, so the two
    // functions swap the outer bytes: 0x123456 becomes 0x563412.
    EXPECT_EQ(rgbDeCouleur(0x0000FF), 0xFF0000u); // red
    EXPECT_EQ(rgbDeCouleur(0xFF0000), 0x0000FFu); // blue
    EXPECT_EQ(rgbDeCouleur(-16777201), 0x808080u); // a system colour code shows as grey
    EXPECT_EQ(couleurDeRgb(0x123456u), 0x563412);
}
