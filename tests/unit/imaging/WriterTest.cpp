// Writing goes through a temporary file in the target's folder: a failed or stopped write
// leaves the old file untouched and nothing else behind.
#include "Pictures.h"
#include "support/FichiersTest.h"
#include "support/Pannes.h"

#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(Writer, StoppedWriteLeavesTheOldFileAndNoStrayFile) {
    const QImage picture = pictures::pattern(QImage::Format_RGB32, 200, 100);
    for (const char* name : {"old.jpg", "old.png", "old.tif"}) {
        QTemporaryDir folder;
        const QString path = pictures::writeFile(folder.path(), QString::fromLatin1(name), "previous content");
        int calls = 0;
        const QString error = imaging::writeImage(path, picture, {}, [&calls](int percent) {
            ++calls;
            return percent < 50; // stop halfway
        });
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_GT(calls, 1) << name;
        EXPECT_EQ(lisFichier(path), QByteArray("previous content")) << name;
        EXPECT_EQ(filesIn(folder.path()), QStringList{QString::fromLatin1(name)}) << name;
    }
}

TEST(Writer, CompleteWriteReplacesTheFileAndLeavesNothingElse) {
    QTemporaryDir folder;
    const QString path = pictures::writeFile(folder.path(), QStringLiteral("p.pcx"), "previous content");
    const QImage picture = pictures::pattern(QImage::Format_RGB32);
    ASSERT_EQ(imaging::writeImage(path, picture, {}), QString());
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("p.pcx")});
    EXPECT_TRUE(pictures::samePixels(imaging::loadImage(path).image, picture));
}

TEST(Writer, RefusalsNameTheFile) {
    QTemporaryDir folder;
    const QImage picture = pictures::pattern(QImage::Format_RGB32);
    struct Case {
        QString path;
        const char* says;
    };
    const Case cases[] = {
        {folder.filePath(QStringLiteral("shown_only.gif")), "no picture format"},
        {folder.filePath(QStringLiteral("icon.ico")), "no picture format"},
        {folder.filePath(QStringLiteral("missing/folder/p.png")), "cannot create"},
    };
    for (const Case& c : cases) {
        const QString error = imaging::writeImage(c.path, picture, {});
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.path))) << qPrintable(error);
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << qPrintable(error);
    }
    EXPECT_FALSE(imaging::writeImage(folder.filePath(QStringLiteral("empty.png")), QImage(), {}).isEmpty());
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

// A PCX header stores the bytes of a line, even as the format asks, in 16 bits: a picture
// whose lines do not fit is refused, never written with a length that wrapped around.
TEST(Writer, PcxLinesMustFitTheHeader) {
    struct Case {
        int width;
        QImage::Format format;
        bool fits;
    };
    const Case cases[] = {
        {65534, QImage::Format_RGB32, true},     // 65534 bytes a plane
        {65535, QImage::Format_RGB32, false},    // 65535, padded to 65536
        {65535, QImage::Format_Indexed8, false}, // the same for 8-bit palette lines
        {65535, QImage::Format_Mono, true},      // 8192 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " pixels, format " << c.format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("wide.pcx"));
        QImage picture = pictures::pattern(c.format, c.width, 1);
        const QString error = imaging::writeImage(path, picture, {});
        if (!c.fits) {
            EXPECT_TRUE(error.contains(QLatin1String("too wide for PCX"))) << qPrintable(error);
            EXPECT_TRUE(filesIn(folder.path()).isEmpty());
            continue;
        }
        ASSERT_EQ(error, QString());
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
        EXPECT_TRUE(pictures::samePixels(loaded.image, picture));
    }
}

// Faults during a replacing write: each leaves the old file byte for byte and nothing else.
TEST(Writer, FailedReplacementKeepsTheOldFile) {
    // Noise compresses badly, so every format writes far more than the disk has room for.
    QImage noise(300, 300, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    for (const char* name : {"full.png", "full.jpg", "full.tif", "full.bmp", "full.pcx"}) {
        QTemporaryDir folder;
        const QString path = pictures::writeFile(folder.path(), QString::fromLatin1(name), "old");
        {
            DisquePlein plein(4096);
            EXPECT_FALSE(imaging::writeImage(path, noise, {}).isEmpty()) << name;
        }
        EXPECT_EQ(lisFichier(path), QByteArray("old")) << name;
        EXPECT_EQ(filesIn(folder.path()), QStringList{QString::fromLatin1(name)}) << name;
    }

    QTemporaryDir folder;
    const QString locked = pictures::writeFile(folder.path(), QStringLiteral("locked.png"), "old");
    {
        DossierVerrouille verrou(folder.path());
        if (!verrou.actif())
            GTEST_SKIP() << qPrintable(verrou.raison());
        const QString error = imaging::writeImage(locked, noise, {});
        EXPECT_TRUE(error.contains(QLatin1String("cannot create"))) << qPrintable(error);
    }
    EXPECT_EQ(lisFichier(locked), QByteArray("old"));
}

// A read-only file is never replaced, even by the administrator whose writes the permissions
// do not stop; a writable one keeps its permissions when replaced.
TEST(Writer, ReadOnlyTargetIsRefusedAndPermissionsAreKept) {
    QTemporaryDir folder;
    const QImage picture = pictures::pattern(QImage::Format_RGB32);
    const QString readOnly = pictures::writeFile(folder.path(), QStringLiteral("ro.png"), "old");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
    const QString error = imaging::writeImage(readOnly, picture, {});
    EXPECT_TRUE(error.contains(QLatin1String("read-only"))) << qPrintable(error);
    EXPECT_EQ(lisFichier(readOnly), QByteArray("old"));

    const QString shared = pictures::writeFile(folder.path(), QStringLiteral("shared.png"), "old");
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 0640), 0);
    ASSERT_EQ(imaging::writeImage(shared, picture, {}), QString());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(shared).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
