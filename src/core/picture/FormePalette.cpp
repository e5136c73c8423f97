/*
 * Keeps the save palette's values in range: list indexes fall back to the first item and numbers
 * are clamped. The plain JPEG encoder box decides whether progressive and greyscale may be set.
 * The constructor passes every stored value through the same setters, so values read from the
 * settings obey the same rules as the controls.
 */
#include "FormePalette.h"

#include <algorithm>

namespace {

// Any index outside the list, whether negative or too large, becomes 0, the first item; for
// example, 5 for the two JPEG extensions gives "jpg".
int dansListe(int index, const QStringList& liste) {
    return index >= 0 && index < liste.size() ? index : 0;
}

} // namespace

const QStringList& FormePalette::extensionsJPG() {
    static const QStringList l{QStringLiteral("jpg"), QStringLiteral("jpeg")};
    return l;
}

const QStringList& FormePalette::extensionsTIF() {
    static const QStringList l{QStringLiteral("tif"), QStringLiteral("tiff")};
    return l;
}

const QStringList& FormePalette::compressionsTIFF() {
    static const QStringList l{QStringLiteral("Aucune"), QStringLiteral("CCITT"),
                               QStringLiteral("PACKBITS")};
    return l;
}

FormePalette::FormePalette(const ParametresPalette& valeurs) : v_(valeurs) {
    setQualJPEG(v_.qualJPEG);
    setExtensionJPG(v_.extensionJPG);
    setCompressionPNG(v_.compressionPNG);
    setComprTIFF(v_.comprTIFF);
    setExtensionTIF(v_.extensionTIF);
    // This setter runs last, so a greyscale flag copied in with the values is cleared when the
    // plain encoder is chosen.
    setAncienFormat(v_.ancienFormatJPEG);
}

void FormePalette::setAncienFormat(bool coche) {
    v_.ancienFormatJPEG = coche;
    if (!jpegGrayActif())
        v_.jpegGray = false;
}

void FormePalette::setQualJPEG(int qualite) { v_.qualJPEG = std::clamp(qualite, 0, QualiteMax); }

void FormePalette::setEntrel(bool coche) {
    // While the plain encoder is chosen, the click is ignored and the stored value stays.
    if (entrelActif())
        v_.entrel = coche;
}

void FormePalette::setJpegGray(bool coche) { v_.jpegGray = coche && jpegGrayActif(); }

void FormePalette::setExtensionJPG(int index) {
    v_.extensionJPG = dansListe(index, extensionsJPG());
}

void FormePalette::setCompressionPNG(int niveau) {
    v_.compressionPNG = std::clamp(niveau, 0, NiveauPNGMax);
}

void FormePalette::setComprTIFF(int index) { v_.comprTIFF = dansListe(index, compressionsTIFF()); }

void FormePalette::setExtensionTIF(int index) {
    v_.extensionTIF = dansListe(index, extensionsTIF());
}
