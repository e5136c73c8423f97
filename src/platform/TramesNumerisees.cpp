#include "TramesNumerisees.h"

#include <cstdint>
#include <cstring>

namespace {

// Sample `i` of a row, brought to 8 bits. A 1-bit grey sample set is black (a line-art scan);
// a 1-bit colour sample set is that colour at full strength.
std::uint8_t echantillon(const char* ligne, int i, int profondeur, bool gris) {
    switch (profondeur) {
    case 1: {
        const bool allume = (static_cast<std::uint8_t>(ligne[i / 8]) >> (7 - i % 8)) & 1;
        return allume != gris ? 255 : 0;
    }
    case 16: {
        std::uint16_t valeur;
        std::memcpy(&valeur, ligne + 2 * i, sizeof valeur);
        return static_cast<std::uint8_t>(valeur >> 8);
    }
    default:
        return static_cast<std::uint8_t>(ligne[i]);
    }
}

} // namespace

bool AssemblageTrames::ajoute(const ParametresTrame& p, const QByteArray& octets) {
    if (p.profondeur != 1 && p.profondeur != 8 && p.profondeur != 16)
        return false;
    const bool rvb = p.canaux == ParametresTrame::Rvb;
    const bool unePasse = rvb || p.canaux == ParametresTrame::Gris;
    const int parLigne = p.pixelsParLigne * (rvb ? 3 : 1);
    if (p.pixelsParLigne <= 0 || p.octetsParLigne < (parLigne * p.profondeur + 7) / 8)
        return false;
    const int lignes = static_cast<int>(octets.size() / p.octetsParLigne);
    const bool premiere = trame_.octets.isEmpty();
    if (unePasse && !premiere)
        return false;
    if (!unePasse && !premiere &&
        (!trame_.couleur || trame_.largeur != p.pixelsParLigne || trame_.hauteur != lignes))
        return false;
    if (premiere) {
        trame_.largeur = p.pixelsParLigne;
        trame_.hauteur = lignes;
        trame_.couleur = p.canaux != ParametresTrame::Gris;
        trame_.octets =
            QByteArray(qsizetype(lignes) * p.pixelsParLigne * (trame_.couleur ? 3 : 1), '\0');
    }
    // One colour of a three-pass scan goes to its place among the three of each pixel.
    const int pas = unePasse ? 1 : 3;
    const int decalage = unePasse ? 0 : int(p.canaux) - int(ParametresTrame::Rouge);
    auto* sortie = reinterpret_cast<std::uint8_t*>(trame_.octets.data());
    for (int y = 0; y < lignes; ++y) {
        const char* ligne = octets.constData() + qsizetype(y) * p.octetsParLigne;
        std::uint8_t* cible = sortie + qsizetype(y) * p.pixelsParLigne * (trame_.couleur ? 3 : 1);
        for (int i = 0; i < parLigne; ++i)
            cible[i * pas + decalage] =
                echantillon(ligne, i, p.profondeur, p.canaux == ParametresTrame::Gris);
    }
    return true;
}
