// The shared freedesktop thumbnail cache: entries named by the MD5 of the file's URI, the keys
// checked on read, written whole and private; and the thumbnails themselves, upright and
// fitted from the reduced decode.
#include "imaging/ThumbnailCache.h"
#include "core/shell/NomsOctets.h"
#include "imaging/ImageWriter.h"
#include "imaging/Thumbnail.h"
#include "support/FichiersTest.h"
#include "support/PhotoAppareil.h"
#include "support/VariableProvisoire.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>

using imaging::ThumbnailCache;
using imaging::ThumbnailFlavour;

namespace {

// What libpng itself finds in a PNG file: its size and its text chunks.
struct PngLu {
    QSize taille;
    QMap<QString, QString> textes;
};

PngLu lisPng(const QByteArray& chemin) {
    PngLu lu;
    FILE* f = std::fopen(chemin.constData(), "rb");
    if (!f)
        return lu;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        lu.taille = QSize(png_get_image_width(png, info), png_get_image_height(png, info));
        png_textp textes = nullptr;
        const int n = png_get_text(png, info, &textes, nullptr);
        for (int i = 0; i < n; ++i)
            lu.textes.insert(textes[i].key, QString::fromLatin1(textes[i].text));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return lu;
}

int droits(const QByteArray& chemin) {
    struct stat st {};
    return ::stat(chemin.constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Moves the file's modification time to `secondes` since the epoch.
void dateFichier(const QString& chemin, qint64 secondes) {
    const timespec t[2] = {{secondes, 0}, {secondes, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, octetsDuNom(chemin).constData(), t, 0), 0);
}

QImage motif(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 255 / largeur, y * 255 / hauteur, 90));
    return image;
}

struct Cache : ::testing::Test {
    QTemporaryDir d;
    QByteArray racine = QFile::encodeName(d.path()) + "/cache/thumbnails";
    ThumbnailCache cache{racine};
    QString photo = d.filePath("photo.png");

    void SetUp() override {
        ASSERT_TRUE(imaging::writeImage(photo, motif(300, 200), {}).isEmpty());
    }
    imaging::Thumbnail vignette(int taille) { return imaging::makeThumbnail(photo, taille); }
};

} // namespace

// The URI is the one GLib gives the file, so that the file manager's entries are ours too:
// the path's own bytes, percent-encoded where GLib encodes them.
TEST(ThumbnailUri, AsTheDesktopNamesTheFile) {
    const struct {
        QByteArray octets;
        const char* uri;
    } cas[] = {
        {"/home/u/a.jpg", "file:///home/u/a.jpg"},
        {"/home/u/deux mots.jpg", "file:///home/u/deux%20mots.jpg"},
        {"/p/é.jpg", "file:///p/%C3%A9.jpg"},
        {"/p/\xe9t\xe9.jpg", "file:///p/%E9t%E9.jpg"}, // Latin-1 bytes, not UTF-8
        {"/p/a#b?c%d;e.jpg", "file:///p/a%23b%3Fc%25d%3Be.jpg"},
        {"/p/(1)+[2]!$&'*,:=@~_-.jpg", "file:///p/(1)+%5B2%5D!$&'*,:=@~_-.jpg"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(imaging::fileUri(nomDepuisOctets(c.octets)), QByteArray(c.uri)) << c.uri;

    const QString ici = QDir::currentPath();
    EXPECT_EQ(imaging::fileUri(QStringLiteral("rel.png")),
              imaging::fileUri(ici + QStringLiteral("/rel.png")));
}

TEST(ThumbnailCachePlace, UnderXdgCacheHomeNamedByTheUrisMd5) {
    VariableProvisoire cache("XDG_CACHE_HOME", "/tmp/xdg-cache");
    const ThumbnailCache c;
    EXPECT_EQ(c.root(), QByteArray("/tmp/xdg-cache/thumbnails"));
    const QByteArray uri = "file:///home/u/a.jpg";
    const QByteArray md5 = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    EXPECT_EQ(c.pathFor(uri, ThumbnailFlavour::Normal),
              "/tmp/xdg-cache/thumbnails/normal/" + md5 + ".png");
    EXPECT_EQ(c.pathFor(uri, ThumbnailFlavour::Large),
              "/tmp/xdg-cache/thumbnails/large/" + md5 + ".png");
    EXPECT_EQ(c.failurePathFor(uri), "/tmp/xdg-cache/thumbnails/fail/lumeo-6.0/" + md5 + ".png");
    EXPECT_TRUE(c.holds(QStringLiteral("/tmp/xdg-cache/thumbnails/normal/x.png")));
    EXPECT_FALSE(c.holds(QStringLiteral("/tmp/xdg-cache/thumbnails2/x.png")));

    // A final slash in the variable names the same folder, and its pictures are still its own.
    VariableProvisoire barre("XDG_CACHE_HOME", "/tmp/xdg-cache/");
    EXPECT_EQ(ThumbnailCache().root(), QByteArray("/tmp/xdg-cache/thumbnails"));
    EXPECT_TRUE(ThumbnailCache().holds(QStringLiteral("/tmp/xdg-cache/thumbnails/normal/x.png")));

    VariableProvisoire sansCache("XDG_CACHE_HOME", "");
    VariableProvisoire maison("HOME", "/home/quelqu'un");
    EXPECT_EQ(ThumbnailCache().root(), QByteArray("/home/quelqu'un/.cache/thumbnails"));
}

// What we write passes the standard's checks as libpng reads it: the URI, the MTime of the
// file, a picture within the flavour's size; the file and its folder private, nothing left
// beside it.
TEST_F(Cache, WrittenEntryPassesTheStandardsChecks) {
    for (ThumbnailFlavour saveur : {ThumbnailFlavour::Normal, ThumbnailFlavour::Large}) {
        const int taille = imaging::flavourSize(saveur);
        const imaging::ThumbnailSource source = imaging::thumbnailSource(photo);
        ASSERT_TRUE(source.exists);
        const imaging::Thumbnail v = vignette(taille);
        ASSERT_TRUE(v.ok()) << qPrintable(v.error);
        ASSERT_EQ(cache.write(source, saveur, v.image, v.pictureSize), QString());

        const QByteArray entree = cache.pathFor(source.uri, saveur);
        const PngLu lu = lisPng(entree);
        EXPECT_EQ(lu.textes.value("Thumb::URI"), QString::fromLatin1(imaging::fileUri(photo)));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(photo).constData(), &st), 0);
        EXPECT_EQ(lu.textes.value("Thumb::MTime"), QString::number(st.st_mtim.tv_sec));
        EXPECT_EQ(lu.textes.value("Thumb::Size"), QString::number(st.st_size));
        EXPECT_EQ(lu.textes.value("Thumb::Image::Width"), "300");
        EXPECT_EQ(lu.textes.value("Thumb::Image::Height"), "200");
        EXPECT_EQ(lu.taille, QSize(taille, taille * 2 / 3));
        EXPECT_EQ(droits(entree), 0600);
        EXPECT_EQ(droits(entree.left(entree.lastIndexOf('/'))), 0700);
        EXPECT_EQ(QDir(nomDepuisOctets(entree.left(entree.lastIndexOf('/'))))
                      .entryList(QDir::Files | QDir::Hidden)
                      .size(),
                  1);
        EXPECT_FALSE(cache.read(source, saveur).isNull());
    }
}

// Something other than a file at an entry's name (a FIFO no one writes to) is no entry, and
// reading it never waits.
TEST_F(Cache, FifoAtAnEntrysNameIsNotWaitedOn) {
    const imaging::ThumbnailSource source = imaging::thumbnailSource(photo);
    const QByteArray entree = cache.pathFor(source.uri, ThumbnailFlavour::Normal);
    ASSERT_TRUE(QDir().mkpath(nomDepuisOctets(entree.left(entree.lastIndexOf('/')))));
    ASSERT_EQ(::mkfifo(entree.constData(), 0600), 0);
    EXPECT_TRUE(cache.read(source, ThumbnailFlavour::Normal).isNull());
}

// An entry is taken only while it describes the file as it is: another modification time, or
// an entry made for another file under this name, is remade.
TEST_F(Cache, EntryForAnotherStateOfTheFileIsNotTaken) {
    dateFichier(photo, 1'600'000'000);
    imaging::ThumbnailSource source = imaging::thumbnailSource(photo);
    const imaging::Thumbnail v = vignette(128);
    ASSERT_EQ(cache.write(source, ThumbnailFlavour::Normal, v.image, v.pictureSize), QString());
    EXPECT_EQ(cache.read(source, ThumbnailFlavour::Normal).size(), QSize(128, 85));
    EXPECT_TRUE(cache.read(source, ThumbnailFlavour::Large).isNull()); // none of that size

    dateFichier(photo, 1'600'000'060);
    source = imaging::thumbnailSource(photo);
    EXPECT_EQ(source.mtime, 1'600'000'060);
    EXPECT_TRUE(cache.read(source, ThumbnailFlavour::Normal).isNull());

    // Remade: the new entry replaces the stale one and carries the new time.
    ASSERT_EQ(cache.write(source, ThumbnailFlavour::Normal, v.image, v.pictureSize), QString());
    EXPECT_FALSE(cache.read(source, ThumbnailFlavour::Normal).isNull());
    EXPECT_EQ(
        lisPng(cache.pathFor(source.uri, ThumbnailFlavour::Normal)).textes.value("Thumb::MTime"),
        "1600000060");

    // The entry of another file copied under this file's name.
    const QString autre = d.filePath("autre.png");
    ASSERT_TRUE(QFile::copy(photo, autre));
    dateFichier(autre, 1'600'000'060);
    imaging::ThumbnailSource sourceAutre = imaging::thumbnailSource(autre);
    ASSERT_TRUE(
        QFile::copy(nomDepuisOctets(cache.pathFor(source.uri, ThumbnailFlavour::Normal)),
                    nomDepuisOctets(cache.pathFor(sourceAutre.uri, ThumbnailFlavour::Normal))));
    EXPECT_TRUE(cache.read(sourceAutre, ThumbnailFlavour::Normal).isNull());
}

// A file that could not be thumbnailed is noted under the program's own fail folder until it
// changes.
TEST_F(Cache, FailureNotedUntilTheFileChanges) {
    const QString casse = d.filePath("casse.jpg");
    ASSERT_TRUE(ecrisFichier(casse, "pas une image"));
    dateFichier(casse, 1'500'000'000);
    imaging::ThumbnailSource source = imaging::thumbnailSource(casse);
    EXPECT_FALSE(cache.failed(source));
    EXPECT_FALSE(imaging::makeThumbnail(casse, 128).ok());
    ASSERT_EQ(cache.writeFailure(source), QString());
    const QByteArray entree =
        racine + "/fail/lumeo-6.0/" +
        QCryptographicHash::hash(source.uri, QCryptographicHash::Md5).toHex() + ".png";
    EXPECT_EQ(lisPng(entree).textes.value("Thumb::URI"), QString::fromLatin1(source.uri));
    EXPECT_EQ(lisPng(entree).textes.value("Thumb::MTime"), "1500000000");
    EXPECT_EQ(droits(entree), 0600);
    EXPECT_TRUE(cache.failed(source));

    dateFichier(casse, 1'500'000'001);
    EXPECT_FALSE(cache.failed(imaging::thumbnailSource(casse)));
}

// A name that is not UTF-8 has its own entry, written and read by its bytes.
TEST_F(Cache, NameThatIsNotUtf8) {
    const QString nom = nomDepuisOctets(QFile::encodeName(d.path()) + "/\xe9t\xe9.png");
    ASSERT_EQ(::rename(QFile::encodeName(photo).constData(), octetsDuNom(nom).constData()), 0);
    const imaging::ThumbnailSource source = imaging::thumbnailSource(nom);
    ASSERT_TRUE(source.exists);
    EXPECT_TRUE(source.uri.endsWith("/%E9t%E9.png"));
    const imaging::Thumbnail v = imaging::makeThumbnail(nom, 128);
    ASSERT_TRUE(v.ok()) << qPrintable(v.error);
    ASSERT_EQ(cache.write(source, ThumbnailFlavour::Normal, v.image, v.pictureSize), QString());
    EXPECT_FALSE(cache.read(source, ThumbnailFlavour::Normal).isNull());
}

// Thumbnails: within the box, never enlarged, upright as the camera meant, the picture's own
// size told upright.
TEST(Thumbnail, FittedUprightNeverEnlarged) {
    QTemporaryDir d;
    const struct {
        const char* nom;
        QSize stockee;
        int orientation;
        int boite;
        QSize vignette;
        QSize image;
    } cas[] = {
        {"paysage.jpg", {640, 480}, 1, 128, {128, 96}, {640, 480}},
        {"debout.jpg", {640, 480}, 6, 128, {96, 128}, {480, 640}},
        {"grande.jpg", {1600, 1200}, 8, 256, {192, 256}, {1200, 1600}},
        {"petite.jpg", {60, 40}, 1, 128, {60, 40}, {60, 40}},
    };
    for (const auto& c : cas) {
        const QString chemin = d.filePath(c.nom);
        QImage raster = motif(c.stockee.width(), c.stockee.height());
        // A marked corner: top-left of the stored raster.
        for (int y = 0; y < c.stockee.height() / 4; ++y)
            for (int x = 0; x < c.stockee.width() / 4; ++x)
                raster.setPixel(x, y, qRgb(255, 0, 0));
        ASSERT_TRUE(photo::ecrisPhotoAppareil(chemin, raster, c.orientation)) << c.nom;
        const imaging::Thumbnail v = imaging::makeThumbnail(chemin, c.boite);
        ASSERT_TRUE(v.ok()) << qPrintable(v.error);
        EXPECT_EQ(v.image.size(), c.vignette) << c.nom;
        EXPECT_EQ(v.pictureSize, c.image) << c.nom;
        // Orientation 6 puts the stored top-left at the top right, 8 at the bottom left.
        const QPoint coin = c.orientation == 6   ? QPoint(v.image.width() - 2, 1)
                            : c.orientation == 8 ? QPoint(1, v.image.height() - 2)
                                                 : QPoint(1, 1);
        EXPECT_GT(qRed(v.image.pixel(coin)), 200) << c.nom;
        EXPECT_LT(qGreen(v.image.pixel(coin)), 60) << c.nom;
    }
}
