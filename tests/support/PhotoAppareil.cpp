#include "PhotoAppareil.h"

#include "imaging/ImageWriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace photo {

QByteArray profilIcc() { return QColorSpace(QColorSpace::DisplayP3).iccProfile(); }

bool ecrisPhotoAppareil(const QString& chemin, const QImage& raster, int orientation, int longueurXmp) {
    imaging::SaveParameters parametres;
    parametres.reset();
    if (!imaging::writeImage(chemin, raster, parametres).isEmpty())
        return false;
    QByteArray vignette;
    QBuffer tampon(&vignette);
    tampon.open(QIODevice::WriteOnly);
    raster.scaled(32, 24).save(&tampon, "JPEG");
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(chemin).toStdString());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        exif["Exif.Image.Make"] = "Canon"; // a make whose maker note exiv2 knows how to write
        exif["Exif.Canon.OwnerName"] = kProprietaire;
        exif["Exif.Image.Model"] = kModele;
        exif["Exif.Image.Orientation"] = uint16_t(orientation);
        exif["Exif.Photo.DateTimeOriginal"] = kDatePrise;
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
        exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(raster.width());
        exif["Exif.Photo.PixelYDimension"] = uint32_t(raster.height());
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 24/1";
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(vignette.constData()),
                                                long(vignette.size()));
        image->iptcData()["Iptc.Application2.Caption"] = "Vacances";
        image->xmpData()["Xmp.dc.title"] = "Plage";
        image->xmpData()["Xmp.tiff.Orientation"] = std::to_string(orientation);
        if (longueurXmp > 0)
            image->xmpData()["Xmp.dc.description"] = std::string(std::size_t(longueurXmp), 'x');
        const QByteArray icc = profilIcc();
        Exiv2::DataBuf profil(reinterpret_cast<const Exiv2::byte*>(icc.constData()), long(icc.size()));
        image->setIccProfile(profil);
        image->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ecrisJpegExifAbime(const QString& chemin, const QImage& raster) {
    if (!imaging::writeImage(chemin, raster, {}).isEmpty())
        return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray jpeg = fichier.readAll();
    fichier.close();
    const QByteArray app1("\xFF\xE1\x00\x12" "Exif\0\0" "II*\0\x08\0\0\0\xff\xff", 20);
    return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           fichier.write(jpeg.left(2) + app1 + jpeg.mid(2)) == jpeg.size() + app1.size();
}

Relue relis(const QString& chemin) {
    Relue r;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(chemin).toStdString());
        image->readMetadata();
        const auto valeur = [](const auto& donnees, const char* cle) {
            using Cle = std::conditional_t<std::is_same_v<std::decay_t<decltype(donnees)>, Exiv2::ExifData>,
                                           Exiv2::ExifKey,
                                           std::conditional_t<std::is_same_v<std::decay_t<decltype(donnees)>,
                                                                             Exiv2::XmpData>,
                                                              Exiv2::XmpKey, Exiv2::IptcKey>>;
            const auto it = donnees.findKey(Cle(cle));
            return it == donnees.end() ? QString() : QString::fromStdString(it->toString());
        };
        Exiv2::ExifData& exif = image->exifData();
        r.datePrise = valeur(exif, "Exif.Photo.DateTimeOriginal");
        r.modele = valeur(exif, "Exif.Image.Model");
        r.proprietaire = valeur(exif, "Exif.Canon.OwnerName");
        r.orientation = valeur(exif, "Exif.Image.Orientation");
        r.compression = valeur(exif, "Exif.Image.Compression");
        r.largeurExif = valeur(exif, "Exif.Photo.PixelXDimension");
        r.hauteurExif = valeur(exif, "Exif.Photo.PixelYDimension");
        r.legendeIptc = valeur(image->iptcData(), "Iptc.Application2.Caption");
        const QString titre = valeur(image->xmpData(), "Xmp.dc.title");
        r.longueurXmp = int(valeur(image->xmpData(), "Xmp.dc.description").size());
        r.titreXmp = titre.startsWith(QLatin1String("lang=")) ? titre.section(u' ', 1) : titre;
        r.vignette = Exiv2::ExifThumbC(exif).copy().size_ > 0;
        if (image->iccProfileDefined())
            r.icc = QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                               qsizetype(image->iccProfile()->size_));
        r.champsExif = int(exif.count());
        r.lue = true;
    } catch (const std::exception&) {
    }
    return r;
}

} // namespace photo

#pragma GCC diagnostic pop
