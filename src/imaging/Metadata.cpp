#include "Metadata.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

// exiv2 0.27 still hands its images out as std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <mutex>
#include <string>

namespace imaging {
namespace {

// exiv2 tells of errors it recovers from through a global log. Each thread collects the errors
// of its own read, so that a damaged block is known even when exiv2 goes on without it.
thread_local std::string erreursExiv2;

void recueille(int niveau, const char* texte) {
    if (niveau >= Exiv2::LogMsg::error && erreursExiv2.empty())
        erreursExiv2 = texte;
}

std::mutex verrouXmp;

void verrouilleXmp(void*, bool verrouille) {
    if (verrouille)
        verrouXmp.lock();
    else
        verrouXmp.unlock();
}

// The XMP toolkit must be set up once before any thread uses it, with a lock it takes itself.
void prepareExiv2() {
    static std::once_flag fait;
    std::call_once(fait, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
        Exiv2::LogMsg::setHandler(recueille);
        Exiv2::XmpParser::initialize(verrouilleXmp, nullptr);
    });
}

QString texte(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// Sets `key` to `value` only where the source stored it: nothing is invented.
template <typename Valeur>
void remplaceSiPresent(Exiv2::ExifData& exif, const char* key, const Valeur& value) {
    if (exif.findKey(Exiv2::ExifKey(key)) != exif.end())
        exif[key] = value;
}

void remplaceSiPresent(Exiv2::XmpData& xmp, const char* key, const std::string& value) {
    if (xmp.findKey(Exiv2::XmpKey(key)) != xmp.end())
        xmp[key] = value;
}

// The tags that describe how a TIFF stores its own raster, which a TIFF source's EXIF holds
// beside the camera's. They say nothing true of the file written, which has its own, and the
// profile, XMP and IPTC they hold go along by their own way.
constexpr const char* kStructureTiff[] = {
    "Exif.Image.NewSubfileType", "Exif.Image.SubfileType", "Exif.Image.ImageWidth",
    "Exif.Image.ImageLength", "Exif.Image.BitsPerSample", "Exif.Image.Compression",
    "Exif.Image.PhotometricInterpretation", "Exif.Image.FillOrder", "Exif.Image.StripOffsets",
    "Exif.Image.SamplesPerPixel", "Exif.Image.RowsPerStrip", "Exif.Image.StripByteCounts",
    "Exif.Image.PlanarConfiguration", "Exif.Image.T4Options", "Exif.Image.T6Options",
    "Exif.Image.Predictor", "Exif.Image.ColorMap", "Exif.Image.TileWidth",
    "Exif.Image.TileLength", "Exif.Image.TileOffsets", "Exif.Image.TileByteCounts",
    "Exif.Image.SubIFDs", "Exif.Image.ExtraSamples", "Exif.Image.SampleFormat",
    "Exif.Image.JPEGTables", "Exif.Image.YCbCrSubSampling", "Exif.Image.XMLPacket",
    "Exif.Image.IPTCNAA", "Exif.Image.ImageResources", "Exif.Image.InterColorProfile"};

void redresseExif(Exiv2::ExifData& exif, QSize size, bool garderVignette) {
    for (const char* cle : kStructureTiff)
        if (const auto it = exif.findKey(Exiv2::ExifKey(cle)); it != exif.end())
            exif.erase(it);
    remplaceSiPresent(exif, "Exif.Image.Orientation", uint16_t(1));
    remplaceSiPresent(exif, "Exif.Photo.PixelXDimension", uint32_t(size.width()));
    remplaceSiPresent(exif, "Exif.Photo.PixelYDimension", uint32_t(size.height()));
    if (!garderVignette)
        Exiv2::ExifThumb(exif).erase();
}

void redresseXmp(Exiv2::XmpData& xmp, QSize size) {
    remplaceSiPresent(xmp, "Xmp.tiff.Orientation", std::string("1"));
    remplaceSiPresent(xmp, "Xmp.exif.PixelXDimension", std::to_string(size.width()));
    remplaceSiPresent(xmp, "Xmp.exif.PixelYDimension", std::to_string(size.height()));
    remplaceSiPresent(xmp, "Xmp.tiff.ImageWidth", std::to_string(size.width()));
    remplaceSiPresent(xmp, "Xmp.tiff.ImageLength", std::to_string(size.height()));
}

// exiv2 writes the iCCP chunk of a PNG that had none with an empty profile name, which PNG
// forbids: readers then pass the profile over. The chunk gets a name and its checksum again.
void nommeProfilPng(QByteArray& png) {
    qsizetype i = 8; // after the signature
    while (i + 12 <= png.size()) {
        const qsizetype longueur = qFromBigEndian<quint32>(png.constData() + i);
        if (longueur > png.size() - i - 12)
            return;
        if (png.mid(i + 4, 4) == "iCCP" && longueur > 0 && png.at(i + 8) == '\0') {
            const QByteArray donnees = QByteArray("ICC profile") + png.mid(i + 8, longueur);
            QByteArray bloc(4, Qt::Uninitialized);
            qToBigEndian<quint32>(quint32(donnees.size()), bloc.data());
            const QByteArray typeEtDonnees = QByteArray("iCCP") + donnees;
            bloc += typeEtDonnees;
            QByteArray crc(4, Qt::Uninitialized);
            qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typeEtDonnees.constData()),
                                                uInt(typeEtDonnees.size()))),
                                  crc.data());
            bloc += crc;
            png.replace(i, longueur + 12, bloc);
            return;
        }
        i += longueur + 12;
    }
}

} // namespace

bool holdsMetadata(FileType type) {
    return type == FileType::Jpeg || type == FileType::Png || type == FileType::Tiff;
}

namespace {

// `encoded` as exiv2 holds it with the source's metadata put in; no image when there is
// nothing to carry or when it could not be done, and then the reason, if any.
struct AvecMetadonnees {
    std::unique_ptr<Exiv2::Image> image;
    QString raison;
};

// `encoded` with the metadata given put in by exiv2, which reads the bytes where they are and
// writes its result apart. Throws what exiv2 throws, or the error it logged.
std::unique_ptr<Exiv2::Image> ecritDans(const QByteArray& encoded, FileType type, const Exiv2::ExifData& exif,
                                        const Exiv2::XmpData& xmp, const Exiv2::IptcData& iptc,
                                        const Exiv2::DataBuf* icc) {
    erreursExiv2.clear();
    std::unique_ptr<Exiv2::Image> cible(
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()))
            .release());
    cible->readMetadata();
    cible->setExifData(exif);
    cible->setXmpData(xmp);
    if (type == FileType::Jpeg)
        cible->setIptcData(iptc);
    if (icc != nullptr) {
        Exiv2::DataBuf profil(icc->pData_, icc->size_);
        cible->setIccProfile(profil);
    }
    cible->writeMetadata();
    if (!erreursExiv2.empty())
        throw std::runtime_error(erreursExiv2);
    if (cible->io().open() != 0)
        throw std::runtime_error("the picture with its metadata cannot be read back");
    return cible;
}

AvecMetadonnees metsMetadonnees(const MetadataCarry& carry, FileType type, QSize size, const QByteArray& encoded) {
    if (carry.source.isEmpty() || !holdsMetadata(type) || encoded.isEmpty())
        return {};
    prepareExiv2();
    erreursExiv2.clear();
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
    std::optional<Exiv2::DataBuf> icc;
    try {
        // A file opened as a file, whatever its name looks like: exiv2 would fetch a name
        // that reads as an address.
        Exiv2::BasicIo::AutoPtr fichier(new Exiv2::FileIo(QFile::encodeName(carry.source).toStdString()));
        const std::unique_ptr<Exiv2::Image> source(Exiv2::ImageFactory::open(fichier).release());
        if (!source)
            return {};
        source->readMetadata();
        if (!erreursExiv2.empty())
            return {nullptr, texte(erreursExiv2)};
        exif = source->exifData();
        xmp = source->xmpData();
        iptc = source->iptcData();
        if (source->iccProfileDefined())
            icc.emplace(source->iccProfile()->pData_, source->iccProfile()->size_);
    } catch (const std::exception& e) {
        return {nullptr, texte(e.what())};
    }
    if (exif.empty() && xmp.empty() && iptc.empty() && !icc)
        return {};
    redresseExif(exif, size, carry.pixelsAsStored);
    redresseXmp(xmp, size);
    const Exiv2::DataBuf* profil = icc ? &*icc : nullptr;
    QString raison;
    try {
        return {ecritDans(encoded, type, exif, xmp, iptc, profil), {}};
    } catch (const std::exception& e) {
        raison = texte(e.what());
    }
    if (xmp.empty() && iptc.empty())
        return {nullptr, raison};
    // What a format cannot hold of XMP or IPTC (a JPEG segment holds 64 KB) must not cost the
    // camera's EXIF and the profile: they go without, and the reason is told all the same.
    try {
        return {ecritDans(encoded, type, exif, {}, {}, profil), raison};
    } catch (const std::exception&) {
        return {nullptr, raison};
    }
}

QString ecris(QIODevice& out, const char* octets, qint64 taille) {
    return out.write(octets, taille) == taille ? QString() : out.errorString();
}

} // namespace

QString writeWithMetadata(MetadataCarry& carry, FileType type, QSize size, const QByteArray& encoded,
                          QIODevice& out) {
    AvecMetadonnees resultat = metsMetadonnees(carry, type, size, encoded);
    carry.notCarried = resultat.raison;
    if (resultat.image) {
        try {
            // Written from exiv2's own buffer: a large TIFF is not copied once more.
            Exiv2::BasicIo& io = resultat.image->io();
            const char* octets = reinterpret_cast<const char*>(io.mmap());
            const qint64 taille = qint64(io.size());
            if (type != FileType::Png)
                return ecris(out, octets, taille);
            QByteArray png(octets, taille);
            nommeProfilPng(png);
            return ecris(out, png.constData(), png.size());
        } catch (const std::exception& e) {
            carry.notCarried = texte(e.what());
        }
    }
    return ecris(out, encoded.constData(), encoded.size());
}

} // namespace imaging

#pragma GCC diagnostic pop
