/*
 * Builds the capture file name from its parts and maps a typed extension to a writer format.
 */
#include "NomCapture.h"

#include "core/fichiers/RenommageSerie.h"

QString NomCapture::nom() const {
    return racine + texteCompteur(compteur, largeur) + u'.' + extension;
}

void NomCapture::avance() {
    if (compteur < CompteurMax)
        ++compteur;
}

FormatCapture formatCapture(const QString& extension) {
    const QString e = extension.toLower();
    // This test runs before the "tif" test, so an extension holding both, such as "jptif", gives
    // JPEG.
    if (e.contains(QLatin1String("jp")))
        return FormatCapture::Jpeg;
    if (e == QLatin1String("pcx"))
        return FormatCapture::Pcx;
    if (e == QLatin1String("png"))
        return FormatCapture::Png;
    if (e.contains(QLatin1String("tif")))
        return FormatCapture::Tiff;
    return FormatCapture::Bmp;
}
