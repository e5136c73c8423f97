/*
 * Builds the page tables of the two processor commands. Each page holds a name, a title, its
 * parameters (min, max, default, and optionally a divisor or a list of choices) and a lambda that
 * calls the imaging engine. The values reach the lambda in the order of the page's parameters, so
 * `v[0]` is always the first one listed. Only the pages with lengths in pixels use `echelle`, so a
 * preview on a reduced copy looks like the full-size result.
 */
#include "PagesProcesseur.h"

#include "imaging/BumpMap.h"
#include "imaging/ColourAdjust.h"
#include "imaging/Convolution.h"
#include "imaging/Distort.h"
#include "imaging/Equalize.h"
#include "imaging/FrequencyFilter.h"
#include "imaging/Morphology.h"
#include "imaging/Rotate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Valeurs = std::vector<int>;

// A length in pixels on a picture `echelle` times the shown one's, at least 1 when it was.
double pixels(int valeur, double echelle) {
    // Zero stays zero, so a length can be switched off. A positive length never drops below one
    // pixel: 3 at a scale of 0.25 gives 0.75, raised to 1.
    return valeur > 0 ? std::max(1.0, valeur * echelle) : 0.0;
}

} // namespace

// None of these adjustments measure anything in pixels, so each lambda ignores the scale.
std::vector<PageProcesseur> pagesAjustements() {
    return {
        {"ContrasteLuminosite",
         QStringLiteral("Contraste et luminosité"),
         {{"Luminosite", QStringLiteral("Luminosité"), -100, 100, 0},
          {"Contraste", QStringLiteral("Contraste"), -100, 100, 0}},
         [](const QImage& i, const Valeurs& v, double) {
             // `v[0]` is the brightness and `v[1]` the contrast, as listed just above.
             return imaging::brightnessContrast(i, v[0], v[1]);
         }},
        {"TSV",
         QStringLiteral("TSV"),
         {{"TeinteTSV", QStringLiteral("Teinte"), -180, 180, 0},
          {"SaturationTSV", QStringLiteral("Saturation"), -100, 100, 0},
          {"ValeurTSV", QStringLiteral("Valeur"), -100, 100, 0}},
         [](const QImage& i, const Valeurs& v, double) {
             return imaging::adjustHsv(i, v[0], v[1], v[2]);
         }},
        {"TSL",
         QStringLiteral("TSL"),
         {{"TeinteTSL", QStringLiteral("Teinte"), -180, 180, 0},
          {"SaturationTSL", QStringLiteral("Saturation"), -100, 100, 0},
          {"LuminositeTSL", QStringLiteral("Luminosité"), -100, 100, 0}},
         [](const QImage& i, const Valeurs& v, double) {
             return imaging::adjustHsl(i, v[0], v[1], v[2]);
         }},
        {"RVB",
         QStringLiteral("RVB"),
         {{"Rouge", QStringLiteral("Rouge"), -255, 255, 0},
          {"Vert", QStringLiteral("Vert"), -255, 255, 0},
          {"Bleu", QStringLiteral("Bleu"), -255, 255, 0}},
         [](const QImage& i, const Valeurs& v, double) {
             return imaging::adjustRgb(i, v[0], v[1], v[2]);
         }},
        {"Egalisation",
         QStringLiteral("Égalisation"),
         {},
         [](const QImage& i, const Valeurs&, double) { return imaging::equalize(i); }},
        {"FFT",
         QStringLiteral("FFT"),
         {{"FrequenceBasse", QStringLiteral("Fréquences gardées, de (%)"), 0, 100, 0},
          {"FrequenceHaute", QStringLiteral("à (%)"), 0, 100, 100}},
         [](const QImage& i, const Valeurs& v, double) {
             // The two bounds default to 0 and 100, the whole range both controls allow.
             return imaging::frequencyFilter(i, v[0], v[1]);
         }},
    };
}

std::vector<PageProcesseur> pagesEffets() {
    // Eleven parameters: nine untitled kernel cells, then the divisor and the offset.
    std::vector<PageProcesseur::Parametre> filtre;
    const char* noyau[] = {"Noyau1", "Noyau2", "Noyau3", "Noyau4", "Noyau5",
                           "Noyau6", "Noyau7", "Noyau8", "Noyau9"};
    // Only index 4, the middle of the nine cells, defaults to 1; every other cell defaults to 0.
    for (int k = 0; k < 9; ++k)
        filtre.push_back({noyau[k], QString(), -20, 20, k == 4 ? 1 : 0});
    filtre.push_back({"Diviseur", QStringLiteral("Diviseur"), 1, 100, 1});
    filtre.push_back({"Decalage", QStringLiteral("Décalage"), -255, 255, 0});
    return {
        {"FiltreUtilisateur", QStringLiteral("Filtre utilisateur"), filtre,
         [](const QImage& i, const Valeurs& v, double) {
             std::array<int, 9> k{};
             // The first nine values fill the kernel, then `v[9]` is the divisor (never below 1 by
             // its range) and `v[10]` the offset.
             std::copy(v.begin(), v.begin() + 9, k.begin());
             return imaging::convolve3x3(i, k, v[9], v[10]);
         }},
        {"Relief",
         QStringLiteral("Relief"),
         {{"Azimut", QStringLiteral("Direction de la lumière (°)"), 0, 359, 135},
          {"Elevation", QStringLiteral("Hauteur de la lumière (°)"), 0, 90, 45},
          {"Profondeur", QStringLiteral("Profondeur (%)"), 0, 100, 50}},
         [](const QImage& i, const Valeurs& v, double) {
             return imaging::bumpMap(i, v[0], v[1], v[2]);
         }},
        {"Lentille",
         QStringLiteral("Lentille"),
         {{"RayonLentille", QStringLiteral("Rayon (%)"), 1, 100, 80},
          {"Refraction", QStringLiteral("Réfraction"), 10, 50, 20, 10}},
         [](const QImage& i, const Valeurs& v, double) {
             // Refraction has a divisor of 10, so its range of 10 to 50 stands for 1.0 to 5.0. The
             // default of 20 gives 2.0, which is why the value is divided by 10.0 here.
             return imaging::lens(i, v[0], v[1] / 10.0);
         }},
        {"Vague",
         QStringLiteral("Vague"),
         {{"Amplitude", QStringLiteral("Amplitude (pixels)"), 0, 100, 5},
          {"Longueur", QStringLiteral("Longueur d'onde (pixels)"), 2, 500, 40},
          {"Phase", QStringLiteral("Phase (°)"), 0, 359, 0}},
         [](const QImage& i, const Valeurs& v, double echelle) {
             // The amplitude is scaled as it is, so it can drop to 0. The wavelength goes through
             // `pixels` and stays at least 1. For example, 40 at a scale of 0.1 gives 4. The phase
             // is in degrees and is not scaled.
             return imaging::wave(i, v[0] * echelle, pixels(v[1], echelle), v[2]);
         }},
        {"Morphologie",
         QStringLiteral("Filtres morphologiques"),
         {{"Operation",
           QStringLiteral("Filtre"),
           0,
           3,
           0,
           1,
           {QStringLiteral("Érosion"), QStringLiteral("Dilatation"), QStringLiteral("Ouverture"),
            QStringLiteral("Fermeture")}},
          {"RayonMorphologie", QStringLiteral("Rayon (pixels)"), 1, 20, 1}},
         [](const QImage& i, const Valeurs& v, double echelle) {
             // The operation index of 0 to 3 is cast in the order of its choices list. For the
             // radius, 5 at a scale of 0.3 gives 1.5, which rounds to 2.
             return imaging::morphology(i, static_cast<imaging::Morphology>(v[0]),
                                        static_cast<int>(std::lround(pixels(v[1], echelle))));
         }},
        {"Rotation",
         QStringLiteral("Rotation"),
         {{"Angle", QStringLiteral("Angle (°)"), -3600, 3600, 0, 10}},
         [](const QImage& i, const Valeurs& v, double) {
             // The angle is kept in tenths of a degree, so -3600 to 3600 stands for -360.0 to
             // 360.0.
             return imaging::rotateImage(i, v[0] / 10.0);
         }},
    };
}
