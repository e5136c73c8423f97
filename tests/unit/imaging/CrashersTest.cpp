// Hostile files (huge declared sizes, indexes outside the palette, runs past the end, offsets
// outside the file) are refused with an error that names the file; the header reader copes.
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

TEST(Crashers, EveryOneIsRefusedCleanly) {
    QDirIterator it(QStringLiteral(LUMEO_SOURCE_DIR "/tests/data/crashers"), QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++count;
        (void)imaging::readFileInfo(path);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        EXPECT_FALSE(loaded.ok()) << qPrintable(path);
        EXPECT_TRUE(loaded.error.contains(QDir::toNativeSeparators(path))) << qPrintable(loaded.error);
    }
    EXPECT_GT(count, 0) << "the crashers folder is missing";
}

} // namespace
