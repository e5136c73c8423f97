/*
 * Builds camera-like test pictures and rewritten metadata, and reads metadata back through exiv2.
 * ecrisPhotoAppareil writes the raster with the program's own writer, then has exiv2 add EXIF,
 * IPTC, XMP and the ICC profile. remplaceXmp instead splices a raw packet into the JPEG segments
 * or PNG chunks by hand, so no XMP library touches it. relis opens a file with exiv2 and copies
 * the fields a test compares into a Relue. The writers catch exiv2's exceptions or check each
 * step, and return false when something fails.
 */
#include "PhotoAppareil.h"

#include "imaging/ImageWriter.h"
#include "imaging/codecs/ContainerParts.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace photo {

QByteArray profilIcc() { return QColorSpace(QColorSpace::DisplayP3).iccProfile(); }

bool ecrisPhotoAppareil(const QString& chemin, const QImage& raster, int orientation, int longueurXmp) {
    imaging::SaveParameters parametres;
    // Default saving settings are used; writeImage returns an empty text on success, and any other
    // text counts as a failure.
    parametres.reset();
    if (!imaging::writeImage(chemin, raster, parametres).isEmpty())
        return false;
    QByteArray vignette;
    QBuffer tampon(&vignette);
    tampon.open(QIODevice::WriteOnly);
    // A 32 x 24 JPEG copy of the raster becomes the EXIF thumbnail below.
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
        // An exposure of 1/250 s and an aperture of 28/10, that is f/2.8.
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
        // The orientation goes in both the EXIF and the XMP, so the two agree.
        image->xmpData()["Xmp.tiff.Orientation"] = std::to_string(orientation);
        if (longueurXmp > 0)
            image->xmpData()["Xmp.dc.description"] = std::string(std::size_t(longueurXmp), 'x');
        const QByteArray icc = profilIcc();
        Exiv2::DataBuf profil(reinterpret_cast<const Exiv2::byte*>(icc.constData()), long(icc.size()));
        image->setIccProfile(profil);
        // Nothing reaches the file before this call; any exiv2 exception up to here, including one
        // from opening the file, returns false.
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
    // The segment goes straight after the first two bytes, the JPEG start marker, and the write
    // must cover the old bytes plus the inserted ones.
    return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           fichier.write(jpeg.left(2) + app1 + jpeg.mid(2)) == jpeg.size() + app1.size();
}

namespace {

QByteArray segmentXmp(const QByteArray& paquet) {
    const QByteArray charge = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + paquet;
    QByteArray segment("\xFF\xE1\0\0", 4);
    // The length field counts itself and the payload but not the marker: a 100-byte packet gives a
    // 129-byte payload and a length of 131.
    qToBigEndian<quint16>(quint16(charge.size() + 2), segment.data() + 2);
    return segment + charge;
}

QByteArray morceauXmp(const QByteArray& paquet, bool compresse) {
    // After the keyword and its zero come the compression flag, the method byte and two empty text
    // fields ended by zeros; qCompress puts a four-byte length before the zlib stream, which
    // mid(4) drops.
    const QByteArray donnees = QByteArray("XML:com.adobe.xmp\0", 18) + char(compresse ? 1 : 0) +
                               QByteArray(3, '\0') + (compresse ? qCompress(paquet).mid(4) : paquet);
    QByteArray morceau(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(donnees.size()), morceau.data());
    const QByteArray typeEtDonnees = "iTXt" + donnees;
    QByteArray crc(4, Qt::Uninitialized);
    // The checksum covers the chunk type and data, while the length in front counts only the data.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typeEtDonnees.constData()),
                                        uInt(typeEtDonnees.size()))),
                          crc.data());
    return morceau + typeEtDonnees + crc;
}

} // namespace

bool remplaceXmp(const QString& chemin, const QByteArray& paquet, bool compresse) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = fichier.readAll();
    fichier.close();
    // The new packet first, then every header part but the old packet, then the rest as it was.
    QByteArray nouveaux;
    qsizetype fin = 0;
    bool lu = false;
    if (octets.startsWith("\xFF\xD8")) {
        // The new XMP segment comes right after the start marker; fin follows the end of the last
        // segment visited.
        nouveaux = octets.left(2) + segmentXmp(paquet);
        fin = 2;
        lu = imaging::forEachJpegSegment(octets, 2, [&](const imaging::JpegSegment& s) {
            if (!(s.marker == 0xE1 && s.payload.startsWith("http://ns.adobe.com/xap/1.0/")))
                nouveaux.append(s.whole);
            // This is the offset in the original bytes of the end of this segment, since s.whole
            // points into octets.
            fin = s.whole.data() + s.whole.size() - octets.constData();
            return true;
        });
    } else {
        // Any file not starting with the JPEG marker is taken as a PNG; its first eight bytes are
        // the signature.
        nouveaux = octets.left(8);
        fin = 8;
        lu = imaging::forEachPngChunk(octets, 8, [&](const imaging::PngChunk& c) {
            if (!(c.type == "iTXt" && c.data.startsWith("XML:com.adobe.xmp")))
                nouveaux.append(c.whole);
            if (c.type == "IHDR")
                nouveaux += morceauXmp(paquet, compresse);
            fin = c.whole.data() + c.whole.size() - octets.constData();
            return true;
        });
    }
    // A failed walk writes nothing; otherwise the bytes after the last visited part are appended
    // unchanged, and the count written is checked.
    return lu && fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           fichier.write(nouveaux + octets.mid(fin)) == nouveaux.size() + octets.size() - fin;
}

QByteArray xmpDeProprietes(int nombre) {
    QByteArray paquet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                        "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
                        "rdf:about='' xmlns:lm='http://ns.lumeo.test/1.0/'>";
    for (int i = 0; i < nombre; ++i)
        paquet += "<lm:p" + QByteArray::number(i) + ">v</lm:p" + QByteArray::number(i) + ">";
    return paquet + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

QByteArray xmpIllisible() {
    return "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
           "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
           "xmlns:dc='http://purl.org/dc/elements/1.1/' dc:format='image/jpeg'>"
           "<dc:format>image/png</dc:format></rdf:Description></rdf:RDF></x:xmpmeta>";
}

Relue relis(const QString& chemin) {
    Relue r;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(chemin).toStdString());
        image->readMetadata();
        // The key type is chosen from the container passed, so one lambda reads EXIF, XMP and
        // IPTC; an absent key gives an empty text.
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
        // exiv2 prints a language-qualified value as a lang= prefix, a space, then the text, so
        // only what follows the first space is kept: lang="x-default" Plage gives Plage.
        r.titreXmp = titre.startsWith(QLatin1String("lang=")) ? titre.section(u' ', 1) : titre;
        // True when the thumbnail found holds at least one byte.
        r.vignette = Exiv2::ExifThumbC(exif).copy().size_ > 0;
        if (image->iccProfileDefined())
            r.icc = QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                               qsizetype(image->iccProfile()->size_));
        r.champsExif = int(exif.count());
        r.champsXmp = int(image->xmpData().count());
        r.lue = true;
    } catch (const std::exception&) {
    }
    // An exiv2 exception leaves lue false and keeps whatever fields were already read.
    return r;
}

} // namespace photo

#pragma GCC diagnostic pop
