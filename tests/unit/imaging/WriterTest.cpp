// Writing goes through a temporary file in the target's folder: a failed or stopped write
// leaves the old file untouched and nothing else behind.
#include "Pictures.h"
#include "support/FichiersTest.h"
#include "support/Pannes.h"
#include "support/PhotoAppareil.h"

#include "core/shell/NomsOctets.h"
#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"
#include "imaging/codecs/Isolated.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The names in a folder as the system gives them, bytes and all.
QList<QByteArray> namesIn(const QString& folder) {
    QList<QByteArray> names;
    if (DIR* d = ::opendir(octetsDuNom(folder).constData())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.append(QByteArray(e->d_name));
        ::closedir(d);
    }
    return names;
}

// Noise compresses badly, so every format writes about as much as the picture holds.
QImage noise(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    return image;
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
    // Every format writes far more than the disk has room for.
    const QImage noise = ::noise(300);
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

namespace {

bool writeSystemFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Runs `work` in a child process in which `folder` is a file system of its own holding 64 KB
// (a tmpfs mounted in private user and mount namespaces, unseen by anyone else), and returns
// what the work gave back. An empty result and `skip` set when this system allows no such
// thing.
QByteArray onASmallDisk(const QString& folder, const std::function<QByteArray()>& work, QString& skip) {
    const QByteArray uid = QByteArray::number(::getuid()), gid = QByteArray::number(::getgid());
    const imaging::IsolatedResult result = imaging::runIsolated(
        [&]() -> QByteArray {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return QByteArray("!cannot make a user namespace: ") + std::strerror(errno);
            writeSystemFile("/proc/self/setgroups", "deny");
            if (!writeSystemFile("/proc/self/uid_map", "0 " + uid + " 1") ||
                !writeSystemFile("/proc/self/gid_map", "0 " + gid + " 1"))
                return QByteArray("!cannot map the user: ") + std::strerror(errno);
            if (::mount("lumeo", octetsDuNom(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                return QByteArray("!cannot mount a small disk: ") + std::strerror(errno);
            return " " + work();
        },
        std::chrono::seconds(120));
    if (!result.ok() || result.bytes.startsWith('!')) {
        skip = result.ok() ? QString::fromLocal8Bit(result.bytes.mid(1)) : result.error;
        return {};
    }
    return result.bytes.mid(1);
}

} // namespace

// Writes that fail, from a photograph whose damaged EXIF a successful write would say it left
// behind: a failed write says only why it failed, never that the metadata is missing from a
// file that was not written.
class FailedWrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(photo::ecrisJpegExifAbime(source, pictures::pattern(QImage::Format_RGB32, 64, 48)));
    }
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("damaged.jpg"));
};

// A full disk is told in the system's words, once, and leaves nothing behind.
TEST_F(FailedWrite, AFullDiskSaysSoAndLeavesNothing) {
    const QString small = folder.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    QString skip;
    const QByteArray told = onASmallDisk(
        small,
        [&] {
            QByteArray report;
            for (const char* name : {"full.png", "full.jpg", "full.tif", "full.bmp", "full.pcx"}) {
                imaging::MetadataCarry metadata{source};
                const QString error =
                    imaging::writeImage(small + QLatin1Char('/') + QLatin1String(name), noise(300), {}, {}, &metadata);
                report += name + QByteArray("|") + error.toUtf8() + "|" + metadata.notCarried.toUtf8() + "|" +
                          QByteArray::number(namesIn(small).size()) + "\n";
            }
            return report;
        },
        skip);
    if (!skip.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    const QList<QByteArray> lines = told.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5) << told.constData();
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('|');
        ASSERT_EQ(fields.size(), 4) << line.constData();
        SCOPED_TRACE(fields[0].constData());
        EXPECT_EQ(fields[1].count("No space left on device"), 1) << fields[1].constData();
        EXPECT_FALSE(fields[1].contains("Unknown error")) << fields[1].constData();
        EXPECT_EQ(fields[2], QByteArray());
        EXPECT_EQ(fields[3], "0") << "nothing is left on the disk";
    }
}

// A folder where a file should go is said to be one, once, and is left as it was.
TEST_F(FailedWrite, AFolderIsNoTarget) {
    const QString target = folder.filePath(QStringLiteral("picture.jpg"));
    ASSERT_TRUE(QDir().mkpath(target));
    imaging::MetadataCarry metadata{source};
    const QString error = imaging::writeImage(target, pictures::pattern(QImage::Format_RGB32), {}, {}, &metadata);
    EXPECT_EQ(error.count(QLatin1String("Is a directory")), 1) << qPrintable(error);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << qPrintable(error);
    EXPECT_EQ(metadata.notCarried, QString());
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(namesIn(folder.path()).size(), 2); // the source and the folder
}

// Names are bytes: one that is not valid UTF-8 is written, replaced and read back under its
// very bytes, and so are the longest names a folder holds, even in letters of two bytes.
TEST(Writer, EveryNameAFolderHoldsIsWritten) {
    const QByteArray names[] = {
        "caf\xe9 d'\xe9t\xe9.png",            // Latin-1
        QByteArray(236, 'a') + ".png",        // 240 characters
        QByteArray(251, 'b') + ".jpg",        // 255 bytes, the most a name may take
        QString(125, QChar(0xE9)).toUtf8() + ".tif", // 254 bytes in 129 characters
    };
    const QImage picture = pictures::pattern(QImage::Format_RGB32, 40, 30);
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.left(20).constData());
        QTemporaryDir folder;
        const QString path = nomDepuisOctets(QFile::encodeName(folder.path()) + '/' + bytes);
        ASSERT_EQ(imaging::writeImage(path, picture, {}), QString());
        imaging::MetadataCarry metadata{path};
        ASSERT_EQ(imaging::writeImage(path, picture.mirrored(), {}, {}, &metadata), QString());
        EXPECT_EQ(namesIn(folder.path()), QList<QByteArray>{bytes});
        const imaging::LoadResult loaded = imaging::loadImage(path);
        ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
        EXPECT_EQ(loaded.image.size(), picture.size());
        ::unlink(octetsDuNom(path).constData()); // which the temporary folder cannot name
    }
}

// Writing through a symbolic link replaces the file it names; the link stays a link.
TEST(Writer, ALinkLeadsToTheFileReplaced) {
    QTemporaryDir folder;
    const QString file = pictures::writeFile(folder.path(), QStringLiteral("real.png"), "old");
    const QString link = folder.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(file, link));
    const QImage picture = pictures::pattern(QImage::Format_RGB32);
    ASSERT_EQ(imaging::writeImage(link, picture, {}), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(pictures::samePixels(imaging::loadImage(file).image, picture));
    EXPECT_EQ(filesIn(folder.path()).size(), 2);
}
