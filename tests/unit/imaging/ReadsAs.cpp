/*
 * Checks a byte-built file end to end. It writes the bytes into a temporary folder, loads them
 * through the engine and compares the pixels and the optional alpha flag. It also checks the
 * header reader's type and size against the expectation. When an ImageMagick tolerance is given,
 * ImageMagick reads the same file through that folder as a second reference.
 */
#include "ReadsAs.h"

#include "Pictures.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"

#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pictures {

void expectFileReadsAs(const QString& name, const QByteArray& bytes, const ReadsAs& expected) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = writeFile(folder.path(), name, bytes);
    const imaging::LoadResult loaded = imaging::loadImage(path);
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error);
    EXPECT_TRUE(samePixels(loaded.image, expected.picture))
        << "largest difference " << largestDifference(loaded.image, expected.picture) << ", read "
        << qPrintable(describe(loaded.image.copy(0, 0, 4, 2)));
    if (expected.alpha) {
        EXPECT_EQ(loaded.image.hasAlphaChannel(), *expected.alpha);
    }
    const imaging::ImageInfo info = imaging::readFileInfo(path);
    EXPECT_EQ(info.type, expected.type);
    EXPECT_EQ(QSize(info.width, info.height), expected.picture.size());

    // Without a tolerance the check stops here, so files that ImageMagick cannot read are still
    // tested.
    if (!expected.magick)
        return;
    const QImage reference = readByImageMagick(path, folder.path());
    ASSERT_EQ(reference.size(), expected.picture.size()) << "ImageMagick did not read it";
    EXPECT_LE(largestDifference(reference, expected.picture), *expected.magick)
        << "read by ImageMagick " << qPrintable(describe(reference.copy(0, 0, 4, 2)));
}

} // namespace pictures
