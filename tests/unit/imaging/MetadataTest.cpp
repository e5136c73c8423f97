// What a camera stored beside the pixels survives a save, a conversion and a miniature: the
// date taken, the camera, the ICC profile, IPTC and XMP go along into the formats that hold
// them, the orientation becomes 1 because the pixels are now upright, EXIF's dimensions follow
// the new size and a thumbnail that no longer matches is dropped. Metadata that cannot be
// read never stops the picture: it is written without, and the reason is told.
#include "support/PhotoAppareil.h"
#include "Pictures.h"

#include "imaging/BatchWork.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/Limits.h"
#include "support/FichiersTest.h"

#include <QColorSpace>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>

namespace {

extern "C" int noteErreurTiff(TIFF*, void* erreurs, const char*, const char* format, va_list arguments) {
    char texte[300];
    std::vsnprintf(texte, sizeof texte, format, arguments);
    *static_cast<QString*>(erreurs) += QString::fromLocal8Bit(texte) + QLatin1Char('\n');
    return 1;
}

// What libtiff itself makes of a TIFF file: its pages, each with its size, and each page's
// EXIF directory; the errors it reported on the way (none for a well-formed file).
struct LuParLibtiff {
    int pages = 0;
    QString erreurs;
};

LuParLibtiff litParLibtiff(const QString& chemin) {
    LuParLibtiff lu;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, noteErreurTiff, &lu.erreurs);
    TIFF* tif = TIFFOpenExt(QFile::encodeName(chemin).constData(), "r", options);
    TIFFOpenOptionsFree(options);
    if (tif == nullptr)
        return {0, lu.erreurs + QStringLiteral("cannot be opened")};
    do {
        ++lu.pages;
        std::uint32_t largeur = 0, hauteur = 0;
        if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &largeur) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &hauteur))
            lu.erreurs += QStringLiteral("a page without a size\n");
        toff_t exif = 0;
        if (TIFFGetField(tif, TIFFTAG_EXIFIFD, &exif)) {
            if (!TIFFReadEXIFDirectory(tif, exif))
                lu.erreurs += QStringLiteral("its EXIF directory cannot be read\n");
            TIFFSetDirectory(tif, tdir_t(lu.pages - 1));
        }
    } while (TIFFReadDirectory(tif));
    TIFFClose(tif);
    return lu;
}

// A TIFF output that libtiff reads as one whole page, without an error.
void unePageEntiere(const QString& chemin) {
    const LuParLibtiff lu = litParLibtiff(chemin);
    EXPECT_EQ(lu.erreurs, QString());
    EXPECT_EQ(lu.pages, 1);
}

// Four solid quadrants, large enough for JPEG to keep their colours.
QImage quadrants(int w = 128, int h = 64) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                           : (y < h / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return image;
}

imaging::SaveParameters parametres() {
    imaging::SaveParameters p;
    p.reset();
    return p;
}

// What every copy of the camera's photograph keeps, upright.
void gardeLaPriseDeVue(const photo::Relue& relue) {
    ASSERT_TRUE(relue.lue);
    EXPECT_EQ(relue.datePrise, QString::fromLatin1(photo::kDatePrise));
    EXPECT_EQ(relue.modele, QString::fromLatin1(photo::kModele));
    EXPECT_EQ(relue.proprietaire, QString::fromLatin1(photo::kProprietaire));
    EXPECT_EQ(relue.icc, photo::profilIcc());
    EXPECT_EQ(relue.orientation, QStringLiteral("1"));
    EXPECT_EQ(relue.titreXmp, QStringLiteral("Plage"));
}

class Metadonnees : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
};

TEST_F(Metadonnees, RognerPuisEnregistrerGardeLaPriseDeVueEtLeProfil) {
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 6));
    const imaging::LoadResult charge = imaging::loadImage(photo);
    ASSERT_TRUE(charge.ok()) << charge.error.toStdString();
    ASSERT_EQ(charge.image.size(), QSize(64, 128)); // shown upright
    const QImage rognee = charge.image.copy(0, 0, 48, 100);

    imaging::MetadataCarry metadonnees{photo};
    ASSERT_EQ(imaging::writeImage(photo, rognee, parametres(), {}, &metadonnees), QString());
    EXPECT_EQ(metadonnees.notCarried, QString());

    const photo::Relue relue = photo::relis(photo);
    gardeLaPriseDeVue(relue);
    EXPECT_EQ(relue.largeurExif, QStringLiteral("48"));
    EXPECT_EQ(relue.hauteurExif, QStringLiteral("100"));
    EXPECT_EQ(relue.legendeIptc, QStringLiteral("Vacances"));
    EXPECT_FALSE(relue.vignette) << "the thumbnail shows the picture before the crop";

    // Written upright with orientation 1, it opens as it was saved.
    const imaging::LoadResult relu = imaging::loadImage(photo);
    ASSERT_TRUE(relu.ok());
    EXPECT_EQ(relu.image.size(), QSize(48, 100));
    EXPECT_LT(pictures::largestDifference(relu.image.convertToFormat(QImage::Format_RGB32),
                                          rognee.convertToFormat(QImage::Format_RGB32)),
              40);
}

TEST_F(Metadonnees, UneConversionEnPngEtEnTiffGardeExifEtIcc) {
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 8));
    const imaging::LoadResult source = imaging::loadImage(photo);
    ASSERT_TRUE(source.ok());
    for (const char* extension : {"png", "tif"}) {
        SCOPED_TRACE(extension);
        const QString cible = chemin(QStringLiteral("conversion.") + QLatin1String(extension));
        QString nonGardees;
        ASSERT_EQ(imaging::convertFile(photo, cible, parametres(), {}, &nonGardees), QString());
        EXPECT_EQ(nonGardees, QString());
        gardeLaPriseDeVue(photo::relis(cible));
        if (QLatin1String(extension) == QLatin1String("png")) { // a profile other readers take too
            EXPECT_EQ(QImage(cible).colorSpace(), QColorSpace::fromIccProfile(photo::profilIcc()));
        } else {
            unePageEntiere(cible);
        }
        // The metadata never disturbs the pixels: the lossless copy is the upright picture.
        const imaging::LoadResult relu = imaging::loadImage(cible);
        ASSERT_TRUE(relu.ok()) << relu.error.toStdString();
        EXPECT_TRUE(pictures::samePixels(relu.image.convertToFormat(QImage::Format_RGB32),
                                         source.image.convertToFormat(QImage::Format_RGB32)));
    }
    // Back from the TIFF to a JPEG: the camera's tags go, the TIFF's own raster tags do not.
    const QString retour = chemin(QStringLiteral("retour.jpg"));
    ASSERT_EQ(imaging::convertFile(chemin(QStringLiteral("conversion.tif")), retour, parametres()), QString());
    const photo::Relue relue = photo::relis(retour);
    gardeLaPriseDeVue(relue);
    EXPECT_EQ(relue.compression, QString());
}

// An ordinary camera photograph, stored upright with a thumbnail in a second EXIF directory,
// and a TIFF holding the same: the TIFF written is one whole page that every reader takes,
// with the camera's tags and profile and without the thumbnail, which is no page.
TEST_F(Metadonnees, UnTiffEcritEstUnePageEntiereSansLaVignette) {
    const QString jpeg = chemin(QStringLiteral("photo.jpg")), tiff = chemin(QStringLiteral("photo.tif"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(jpeg, quadrants(), 1));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(tiff, quadrants(), 1));
    ASSERT_TRUE(photo::relis(jpeg).vignette);
    for (const QString& source : {jpeg, tiff}) {
        for (const imaging::TiffCompression compression :
             {imaging::TiffCompression::None, imaging::TiffCompression::PackBits}) {
            SCOPED_TRACE(source.toStdString() + (compression == imaging::TiffCompression::None ? " none" : " packbits"));
            imaging::SaveParameters p = parametres();
            p.tiffCompression = compression;
            const QString cible = chemin(QStringLiteral("sortie.tif"));
            QString nonGardees;
            ASSERT_EQ(imaging::convertFile(source, cible, p, {}, &nonGardees), QString());
            EXPECT_EQ(nonGardees, QString());
            unePageEntiere(cible);
            const photo::Relue relue = photo::relis(cible);
            gardeLaPriseDeVue(relue);
            EXPECT_FALSE(relue.vignette);
            EXPECT_EQ(relue.compression, compression == imaging::TiffCompression::None ? QStringLiteral("1")
                                                                                      : QStringLiteral("32773"));
            const imaging::LoadResult relu = imaging::loadImage(cible);
            ASSERT_TRUE(relu.ok()) << relu.error.toStdString();
            EXPECT_TRUE(pictures::samePixels(relu.image.convertToFormat(QImage::Format_RGB32), quadrants()));
        }
    }
}

// Converts `photo` into each format that holds metadata: the XMP alone stays behind, and says
// so; the rest of what the camera stored goes along (IPTC only into a JPEG).
void seulLXmpResteEnArriere(const QString& photo, const QString& dossier) {
    for (const char* extension : {"jpg", "png", "tif"}) {
        SCOPED_TRACE(extension);
        const QString cible = dossier + QStringLiteral("/sortie.") + QLatin1String(extension);
        QString nonGardees;
        ASSERT_EQ(imaging::convertFile(photo, cible, parametres(), {}, &nonGardees), QString());
        EXPECT_TRUE(nonGardees.startsWith(photo)) << nonGardees.toStdString();
        EXPECT_TRUE(nonGardees.contains(QLatin1String("XMP"))) << nonGardees.toStdString();
        const photo::Relue relue = photo::relis(cible);
        ASSERT_TRUE(relue.lue);
        EXPECT_EQ(relue.datePrise, QString::fromLatin1(photo::kDatePrise));
        EXPECT_EQ(relue.modele, QString::fromLatin1(photo::kModele));
        EXPECT_EQ(relue.proprietaire, QString::fromLatin1(photo::kProprietaire));
        EXPECT_EQ(relue.orientation, QStringLiteral("1"));
        EXPECT_EQ(relue.icc, photo::profilIcc());
        const bool jpeg = QLatin1String(extension) == QLatin1String("jpg");
        EXPECT_EQ(relue.legendeIptc, jpeg ? QStringLiteral("Vacances") : QString());
        EXPECT_EQ(relue.champsXmp, 0);
        if (QLatin1String(extension) == QLatin1String("tif"))
            unePageEntiere(cible);
    }
}

// An XMP packet of ten thousand properties (200 KB) is never parsed, which would take exiv2
// seconds, be it stored as it is or deflated.
TEST_F(Metadonnees, UnXmpDeDixMilleProprietesEstLaisseDeCote) {
    for (const bool compresse : {false, true}) {
        SCOPED_TRACE(compresse ? "deflated" : "stored");
        const QString photo = chemin(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 1));
        ASSERT_TRUE(photo::remplaceXmp(photo, photo::xmpDeProprietes(10000), compresse));
        seulLXmpResteEnArriere(photo, dossier.path());
    }
}

// A camera's photograph whose XMP packet exiv2 cannot parse (a property given twice).
TEST_F(Metadonnees, UnXmpIllisibleNeCoutePasLeReste) {
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 6));
    ASSERT_TRUE(photo::remplaceXmp(photo, photo::xmpIllisible()));
    seulLXmpResteEnArriere(photo, dossier.path());
}

// Metadata that takes exiv2 longer than its time to read is left behind, and that is told.
TEST_F(Metadonnees, CeQuiNeSeLitPasATempsResteEnArriere) {
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 1));
    const imaging::MetadataBlock bloc = imaging::prepareMetadata({photo}, imaging::FileType::Jpeg, QSize(128, 64),
                                                                 std::chrono::milliseconds(0));
    EXPECT_TRUE(bloc.bytes.isEmpty());
    EXPECT_TRUE(bloc.notCarried.contains(QLatin1String("longer"))) << bloc.notCarried.toStdString();
}

TEST_F(Metadonnees, UneMiniatureEstDroiteASaTailleSansLaVignette) {
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 6));
    const QString miniature = chemin(QStringLiteral("mini.jpg"));
    imaging::MiniatureSize taille;
    taille.width = 32;
    ASSERT_EQ(imaging::writeMiniature(photo, miniature, taille, imaging::ResampleFilter::Triangle, parametres(),
                                      1, imaging::kOpenBudget),
              QString());
    const photo::Relue relue = photo::relis(miniature);
    gardeLaPriseDeVue(relue);
    EXPECT_EQ(relue.largeurExif, QStringLiteral("32"));
    EXPECT_EQ(relue.hauteurExif, QStringLiteral("64"));
    EXPECT_FALSE(relue.vignette);
}

TEST_F(Metadonnees, UneCopieDesPixelsTelsQuelsGardeSaVignette) {
    // Stored upright: the converted copy shows the very pixels its thumbnail shows.
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 1));
    const QString copie = chemin(QStringLiteral("copie.jpg"));
    ASSERT_EQ(imaging::convertFile(photo, copie, parametres()), QString());
    const photo::Relue relue = photo::relis(copie);
    EXPECT_TRUE(relue.vignette);
    EXPECT_EQ(relue.largeurExif, QStringLiteral("128"));
}

TEST_F(Metadonnees, RienAReporterRienAAjouter) {
    // A source without metadata, and formats that hold none: written as before, nothing told.
    const QString nue = chemin(QStringLiteral("nue.png"));
    ASSERT_EQ(imaging::writeImage(nue, quadrants(), parametres()), QString());
    const QString photo = chemin(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 1));
    const struct {
        QString source, cible;
    } cas[] = {{nue, chemin(QStringLiteral("nue.jpg"))},
               {photo, chemin(QStringLiteral("photo.bmp"))},
               {photo, chemin(QStringLiteral("photo.tga"))},
               {photo, chemin(QStringLiteral("photo.pcx"))},
               // a source exiv2 does not know holds nothing to carry, and that is no failure
               {chemin(QStringLiteral("photo.pcx")), chemin(QStringLiteral("depuis-pcx.jpg"))}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cible.toStdString());
        QString nonGardees;
        ASSERT_EQ(imaging::convertFile(c.source, c.cible, parametres(), {}, &nonGardees), QString());
        EXPECT_EQ(nonGardees, QString());
        EXPECT_TRUE(imaging::loadImage(c.cible).ok());
    }
    EXPECT_EQ(photo::relis(chemin(QStringLiteral("nue.jpg"))).champsExif, 0);
}

TEST_F(Metadonnees, CeQuUnJpegNePeutTenirNeCoutePasLeReste) {
    // An XMP packet beyond the 64 KB of a JPEG segment: the camera's EXIF and the profile go
    // on without it, and the reason is told.
    const QString photo = chemin(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo::ecrisPhotoAppareil(photo, quadrants(), 1, 70000));
    ASSERT_GT(photo::relis(photo).longueurXmp, 65536);
    const QString jpeg = chemin(QStringLiteral("photo.jpg"));
    QString nonGardees;
    ASSERT_EQ(imaging::convertFile(photo, jpeg, parametres(), {}, &nonGardees), QString());
    EXPECT_TRUE(nonGardees.startsWith(photo)) << nonGardees.toStdString();
    const photo::Relue relue = photo::relis(jpeg);
    EXPECT_EQ(relue.datePrise, QString::fromLatin1(photo::kDatePrise));
    EXPECT_EQ(relue.icc, photo::profilIcc());
    EXPECT_EQ(relue.longueurXmp, 0);
}

QByteArray avecApp1(const QByteArray& jpeg, const QByteArray& charge) {
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char((charge.size() + 2) >> 8)).append(char((charge.size() + 2) & 0xFF)).append(charge);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST_F(Metadonnees, UnBlocExifAbimeNEmpecheNiDOuvrirNiDEnregistrer) {
    const QString propre = chemin(QStringLiteral("propre.jpg"));
    ASSERT_EQ(imaging::writeImage(propre, quadrants(), parametres()), QString());
    const QByteArray jpeg = lisFichier(propre);
    const QByteArray exif("Exif\0\0", 6);
    const struct {
        const char* nom;
        QByteArray charge;
    } cas[] = {
        {"a directory of 65535 entries", exif + QByteArray("II*\0\x08\0\0\0\xff\xff", 10)},
        {"a first directory past the end", exif + QByteArray("II*\0\xff\xff\0\0", 8)},
        {"no byte order", exif + QByteArray("XX*\0\x08\0\0\0", 8)},
        {"entries cut short",
         exif + QByteArray("II*\0\x08\0\0\0\x02\0\x0f\x01\x02\0\xff\xff\0\0\x40\0\0\0\x10\x01", 24)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString abimee = chemin(QStringLiteral("abimee.jpg"));
        ASSERT_TRUE(ecrisFichier(abimee, avecApp1(jpeg, c.charge)));
        const imaging::LoadResult chargee = imaging::loadImage(abimee);
        ASSERT_TRUE(chargee.ok()) << chargee.error.toStdString();
        imaging::MetadataCarry metadonnees{abimee};
        ASSERT_EQ(imaging::writeImage(abimee, chargee.image, parametres(), {}, &metadonnees), QString());
        EXPECT_FALSE(metadonnees.notCarried.isEmpty());
        EXPECT_EQ(photo::relis(abimee).champsExif, 0);
        EXPECT_TRUE(imaging::loadImage(abimee).ok());
    }
}

} // namespace
