/*
 * Keeps a fixed set of program texts as byte arrays scrambled at compile time and returns each one
 * as a QString when asked. brouille XORs every byte of a UTF-8 literal with a repeating key byte
 * and a byte that depends on its position. debrouille applies the same two XORs again, which
 * restores the bytes, and then decodes them as UTF-8. Gamelle::texte maps each entry to its array,
 * so every call unscrambles the text anew and nothing is cached.
 */
#include "Gamelle.h"

#include <array>
#include <cstddef>

namespace {

constexpr char8_t Cle[] = u8"Sorelle-Lumeo6";
// The key length leaves out the terminating NUL, so it is 14, and byte 14 reuses the key's first
// byte.
constexpr std::size_t LongueurCle = sizeof(Cle) - 1;

template <std::size_t N> struct Brouille {
    std::array<char8_t, N> octets{};
};

// Scrambled at compile time, so that the plain text never reaches the executable.
template <std::size_t N> consteval Brouille<N - 1> brouille(const char8_t (&texte)[N]) {
    Brouille<N - 1> resultat;
    // For i = 9, i * 31 is 279, and only its low byte, 23, survives the cast to char8_t.
    // debrouille casts the product to char8_t before the XOR, which also gives 23, so the two XORs
    // cancel.
    for (std::size_t i = 0; i + 1 < N; ++i)
        resultat.octets[i] = static_cast<char8_t>(texte[i] ^ Cle[i % LongueurCle] ^ (i * 31));
    return resultat;
}

template <std::size_t N> QString debrouille(const Brouille<N>& b) {
    // The array has exactly the scrambled size, so no NUL is added. Multibyte characters such as é
    // come back byte by byte, and fromUtf8 joins them again.
    QByteArray octets(static_cast<qsizetype>(N), '\0');
    for (std::size_t i = 0; i < N; ++i)
        octets[static_cast<qsizetype>(i)] =
            static_cast<char>(b.octets[i] ^ Cle[i % LongueurCle] ^ static_cast<char8_t>(i * 31));
    return QString::fromUtf8(octets);
}

constexpr auto echecDemarrage = brouille(u8"Lumeo n'a pas pu démarrer.");
constexpr auto echecDemarrageSuite =
    brouille(u8"Vérifiez que les fichiers du programme sont complets, puis relancez-le.");
constexpr auto fichierLangueAbsent = brouille(u8"Fichier de langue introuvable :");
constexpr auto libelleVide = brouille(u8"Libellé manquant dans le fichier de langue");
constexpr auto finFatale = brouille(u8"Le programme va se terminer.");
constexpr auto listeFiltres = brouille(
    u8"Toutes les images|*.jpg;*.jpeg;*.jpe;*.png;*.tif;*.tiff;*.pcx;*.gif;*.wmf;*.emf;*.bmp;"
    u8"*.dib;*.rle;*.cur;*.ico;*.tga;*.targa;*.vda;*.icb;*.vst;*.win;*.pxm;*.ppm;*.pgm;*.pbm"
    u8"|JPEG|*.jpg;*.jpeg;*.jpe|PNG|*.png|TIFF|*.tif;*.tiff|GIF|*.gif|BMP|*.bmp;*.dib;*.rle"
    u8"|PCX|*.pcx|TGA|*.tga;*.targa;*.vda;*.icb;*.vst;*.win|PBM, PGM, PPM|*.pxm;*.ppm;*.pgm;*.pbm"
    u8"|ICO, CUR|*.ico;*.cur|WMF, EMF|*.wmf;*.emf|Tous les fichiers|*");
constexpr auto formatDate = brouille(u8"dd/MM/yyyy");
// No "/", ":" or "*": the text becomes part of file names.
constexpr auto formatDateRacine = brouille(u8"yyyy-MM-dd_HH-mm-ss");
constexpr auto ligneAvis = brouille(u8"Version 6 - Sorelle");

} // namespace

QString Gamelle::texte(Entree entree) {
    switch (entree) {
    case EchecDemarrage: return debrouille(echecDemarrage);
    case EchecDemarrageSuite: return debrouille(echecDemarrageSuite);
    case FichierLangueAbsent: return debrouille(fichierLangueAbsent);
    case LibelleVide: return debrouille(libelleVide);
    case FinFatale: return debrouille(finFatale);
    case ListeFiltres: return debrouille(listeFiltres);
    case FormatDate: return debrouille(formatDate);
    case FormatDateRacine: return debrouille(formatDateRacine);
    case LigneAvis: return debrouille(ligneAvis);
    // NombreEntrees, and any value outside the enum, give an empty string.
    case NombreEntrees: break;
    }
    return {};
}
