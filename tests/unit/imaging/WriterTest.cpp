// Writing goes through a temporary file in the target's folder: a failed or stopped write
// leaves the old file untouched and nothing else behind.
#include "Pictures.h"

#include "imaging/ImageLoader.h"
#include "imaging/ImageWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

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
        EXPECT_EQ(contentOf(path), QByteArray("previous content")) << name;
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

} // namespace
