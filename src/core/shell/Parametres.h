#pragma once

#include <QString>

class Reglages;
class TableLibelles;

// Per-format save parameters of the palette, kept between runs.
struct ParametresPalette {
    bool ancienFormatJPEG = false;
    int qualJPEG = 75;
    bool jpegGray = false;
    bool entrel = false;
    int extensionJPG = 0;
    bool pcxCompress = false;
    bool pngEntrela = false;
    int compressionPNG = 0;
    int comprTIFF = 0;
    int extensionTIF = 0;
    int posParamTop = 10;
    int posParamLeft = 10;
};

// Every value the program keeps between runs, with its default. The names of several values
// are labels, so they follow the language file in use.
struct Parametres {
    static constexpr int LargeurConcue = 599;
    static constexpr int HauteurConcue = 505;
    static constexpr int GrisClair = 0x808080; // platform colour value: blue, green, red bytes

    QString repCopie;  // default copy folder (the program's folder by default)
    QString dernierRep;
    QString editeurPrefere;
    bool forceEditeur = false;
    bool turbo = false;
    int triFicPosTab = 0;
    bool triFicOuvert = true;
    bool desacTaille = false;
    int adaptImg = 0;
    int filtreRedim = 0;
    int gauche = 1, haut = 1, largeur = LargeurConcue, hauteur = HauteurConcue;
    int gGauche = 1, gHaut = 1, gLargeur = 200, gHauteur = 168; // animation window
    QString police = QStringLiteral("Arial");
    int taillePolice = 10;
    int panelFichiersSel = 120;
    int panelFichiers = 160;
    int coulImg = GrisClair;
    ParametresPalette palette;
    int etatFenetre = 2; // 1 minimized, 2 normal, 3 maximized
    int pasZoom = 0;     // index of the zoom step
};

// Reads every value in the start-up order; a missing or malformed value gives its default.
Parametres lisParametres(const Reglages& reglages, const TableLibelles& libelles,
                         const QString& dossierProgramme);

// Writes the values kept at exit, in the exit order. Throws ErreurReglages at the first failure,
// leaving the later values unwritten.
void ecrisParametresSortie(Reglages& reglages, const TableLibelles& libelles, const Parametres& p);

// Colour values are stored as the original platform's: 0x00BBGGRR, or negative for a system
// colour (which we show as the default grey).
unsigned int rgbDeCouleur(int couleur);
int couleurDeRgb(unsigned int rgb);
