#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A photograph as a camera leaves it: the stored raster with an orientation, the camera's
// EXIF (date taken, make and model, exposure, GPS, a maker note) with a small JPEG thumbnail,
// IPTC, XMP and an ICC profile, all put in by exiv2 so that the test reads them back the same
// way.
namespace photo {

inline constexpr const char* kDatePrise = "2024:06:01 10:20:30";
inline constexpr const char* kModele = "Lumeo Test Camera X100";
inline constexpr const char* kProprietaire = "Camille"; // in the maker's own note

// The Display P3 profile as Qt makes it: a real profile, not the sRGB a decoder assumes.
QByteArray profilIcc();

// Writes `raster` at `chemin` (a JPEG, or a PNG or TIFF by the extension) with the camera's
// metadata and `orientation`, and an XMP description of `longueurXmp` characters when above 0.
// Returns false when it could not.
bool ecrisPhotoAppareil(const QString& chemin, const QImage& raster, int orientation, int longueurXmp = 0);

// Writes `raster` as a JPEG whose EXIF block is damaged: its first directory claims 65535
// entries. Returns false when it could not.
bool ecrisJpegExifAbime(const QString& chemin, const QImage& raster);

// Puts `paquet` in place of the XMP packet of the JPEG or PNG at `chemin`, as raw bytes that no
// XMP library parses on the way (a PNG's packet deflated when `compresse`). Returns false when
// it could not.
bool remplaceXmp(const QString& chemin, const QByteArray& paquet, bool compresse = false);

// An XMP packet of `nombre` properties, ten thousand of them making about 200 KB.
QByteArray xmpDeProprietes(int nombre);

// An XMP packet that no XMP parser accepts: one property given twice.
QByteArray xmpIllisible();

// What exiv2 reads back from a file.
struct Relue {
    bool lue = false;
    QString datePrise, modele, proprietaire, orientation, largeurExif, hauteurExif, legendeIptc, titreXmp;
    QString compression; // a TIFF's own raster tag, which only a TIFF's EXIF may hold
    int longueurXmp = 0; // the length of the XMP description as exiv2 tells it
    bool vignette = false;
    QByteArray icc;
    int champsExif = 0;
    int champsXmp = 0;
};
Relue relis(const QString& chemin);

} // namespace photo
