// JPEGs as cameras store them: the raster as the sensor saw it, with an EXIF orientation. The
// eight orientations of one stored raster load as that raster turned upright, with the upright
// size told by the header reader and the loader alike, and the reduced decode still covers
// the target the right way round.
#include "imaging/BatchWork.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/Limits.h"
#include "imaging/Orientation.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Four solid quadrants, large enough for JPEG to keep their colours.
QImage quadrants() {
    QImage image(128, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 64 ? (y < 32 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (y < 32 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return image;
}

// An APP1 EXIF block holding only the orientation, put right after the JPEG's SOI marker.
QByteArray avecOrientation(const QByteArray& jpeg, int orientation, bool grandBoutiste) {
    QByteArray tiff;
    const auto u16 = [&](int v) {
        if (grandBoutiste)
            tiff.append(char(v >> 8)).append(char(v & 0xFF));
        else
            tiff.append(char(v & 0xFF)).append(char(v >> 8));
    };
    const auto u32 = [&](int v) {
        if (grandBoutiste)
            u16(v >> 16), u16(v & 0xFFFF);
        else
            u16(v & 0xFFFF), u16(v >> 16);
    };
    tiff.append(grandBoutiste ? "MM" : "II");
    u16(42);
    u32(8);
    u16(1);                 // one entry
    u16(0x0112), u16(3), u32(1); // Orientation, SHORT, one value
    u16(orientation), u16(0);
    u32(0);                 // no next directory
    const QByteArray charge = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char((charge.size() + 2) >> 8)).append(char((charge.size() + 2) & 0xFF)).append(charge);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QRgb centre(const QImage& image, int qx, int qy) {
    return image.pixel(image.width() * (2 * qx + 1) / 4, image.height() * (2 * qy + 1) / 4);
}

bool proche(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

TEST(ExifOrientation, EachOrientationLoadsUpright) {
    QTemporaryDir d;
    const QString brut = d.filePath("brut.jpg");
    imaging::SaveParameters p;
    p.jpegQuality = 95;
    ASSERT_TRUE(imaging::writeImage(brut, quadrants(), p).isEmpty());
    const QByteArray jpeg = lisFichier(brut);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (bool grandBoutiste : {false, true}) {
            const QString chemin = d.filePath(QStringLiteral("o%1%2.jpg").arg(orientation).arg(grandBoutiste));
            ASSERT_TRUE(ecrisFichier(chemin, avecOrientation(jpeg, orientation, grandBoutiste)));
            const QImage attendue = imaging::upright(quadrants(), orientation);
            const QSize taille = attendue.size();
            const imaging::ImageInfo info = imaging::readFileInfo(chemin);
            EXPECT_EQ(QSize(info.width, info.height), taille) << orientation;
            const imaging::LoadResult r = imaging::loadImage(chemin);
            ASSERT_TRUE(r.ok()) << qPrintable(r.error);
            ASSERT_EQ(r.image.size(), taille) << orientation;
            for (int qx = 0; qx < 2; ++qx)
                for (int qy = 0; qy < 2; ++qy)
                    EXPECT_TRUE(proche(centre(r.image, qx, qy), centre(attendue, qx, qy)))
                        << "orientation " << orientation << " quadrant " << qx << "," << qy;
            // A reduced decode for a 16 x 32 box still covers it upright.
            imaging::DecodeOptions reduit;
            reduit.targetSize = taille.scaled(taille / 8, Qt::KeepAspectRatio);
            const imaging::LoadResult petit = imaging::loadImage(chemin, reduit);
            ASSERT_TRUE(petit.ok());
            EXPECT_GE(petit.image.width(), reduit.targetSize.width()) << orientation;
            EXPECT_GE(petit.image.height(), reduit.targetSize.height()) << orientation;
            EXPECT_EQ(QSize(petit.info.width, petit.info.height), taille);
            // A miniature of half the size, made from the reduced decode, shows the same.
            imaging::MiniatureSize moitie;
            moitie.width = taille.width() / 2;
            const QString mini = d.filePath(QStringLiteral("mini%1%2.png").arg(orientation).arg(grandBoutiste));
            ASSERT_EQ(imaging::writeMiniature(chemin, mini, moitie, imaging::ResampleFilter::Triangle, p, 1,
                                              imaging::kOpenBudget),
                      QString());
            const imaging::LoadResult miniature = imaging::loadImage(mini);
            ASSERT_TRUE(miniature.ok());
            ASSERT_EQ(miniature.image.size(), taille / 2) << orientation;
            for (int qx = 0; qx < 2; ++qx)
                for (int qy = 0; qy < 2; ++qy)
                    EXPECT_TRUE(proche(centre(miniature.image, qx, qy), centre(attendue, qx, qy)))
                        << "miniature, orientation " << orientation << " quadrant " << qx << "," << qy;
        }
    }
}

// The CRC of a PNG chunk (type and data), as the format defines it.
quint32 crcPng(const QByteArray& octets) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : octets) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG with an eXIf chunk (after IHDR) saying the raster is turned a quarter clockwise.
TEST(ExifOrientation, PngWithAnExifChunk) {
    QTemporaryDir d;
    const QString brut = d.filePath("brut.png");
    ASSERT_TRUE(imaging::writeImage(brut, quadrants(), {}).isEmpty());
    const QByteArray png = lisFichier(brut);
    const QByteArray exif = avecOrientation(QByteArray("\xFF\xD8", 2), 6, true).mid(2 + 4 + 6);
    const QByteArray corps = "eXIf" + exif;
    QByteArray chunk;
    const auto be32 = [&](quint32 v) {
        for (int k = 3; k >= 0; --k)
            chunk.append(char((v >> (8 * k)) & 0xFF));
    };
    be32(static_cast<quint32>(exif.size()));
    chunk.append(corps);
    be32(crcPng(corps));
    const QString chemin = d.filePath("tourne.png");
    ASSERT_TRUE(ecrisFichier(chemin, png.left(8 + 25) + chunk + png.mid(8 + 25)));
    const imaging::ImageInfo info = imaging::readFileInfo(chemin);
    EXPECT_EQ(QSize(info.width, info.height), QSize(64, 128));
    const imaging::LoadResult r = imaging::loadImage(chemin);
    ASSERT_TRUE(r.ok()) << qPrintable(r.error);
    EXPECT_EQ(r.image.size(), QSize(64, 128));
    EXPECT_EQ(r.image.pixel(5, 5), imaging::upright(quadrants(), 6).pixel(5, 5));
}

// An EXIF block that is not one, or cut short, leaves the picture as stored.
TEST(ExifOrientation, ADamagedBlockLeavesThePictureAsStored) {
    QTemporaryDir d;
    const QString brut = d.filePath("brut.jpg");
    ASSERT_TRUE(imaging::writeImage(brut, quadrants(), {}).isEmpty());
    QByteArray abime = avecOrientation(lisFichier(brut), 6, false);
    abime[12] = 'X'; // the byte order "II" becomes "XI"
    const QString chemin = d.filePath("abime.jpg");
    ASSERT_TRUE(ecrisFichier(chemin, abime));
    const imaging::LoadResult r = imaging::loadImage(chemin);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.image.size(), QSize(128, 64));
}

} // namespace
