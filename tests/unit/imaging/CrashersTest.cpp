// Hostile files (huge declared sizes, indexes outside the palette, runs past the end, offsets
// outside the file) are refused with an error that names the file and tells which guard
// refused it; the header reader copes.
#include "imaging/HeaderReader.h"
#include "imaging/ImageLoader.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <map>

namespace {

// Each file of the folder, and words of the reason it must be refused for. A file added to the
// folder needs its row here.
const std::map<QString, const char*> kReasons = {
    {"bmp_huge_size.bmp", "declared size 1000000 x 1000000 is beyond the limits"},
    {"bmp_rle8_past_end.bmp", "run-length data goes beyond the 8 x 8 picture"},
    {"emf_huge_frame.emf", "not an enhanced metafile of a usable size"},
    {"gif_frame_too_short.gif", "too short for its first frame of 4096 x 4096"},
    {"gif_huge_screen.gif", "declared size 65535 x 65535 is beyond the limits"},
    {"gif_no_frame.gif", "holds no picture"},
    {"gif_unknown_version.gif", "no GIF87a or GIF89a signature"},
    {"gif_screen_16384.gif", "would need 1024 MB, more than the 768 MB allowed"},
    {"ico_entry_outside.ico", "not an icon or cursor directory"},
    {"jpeg_huge_size.jpg", "declared size 65000 x 65000 is beyond the limits"},
    {"jpeg_only_markers.jpg", "contains no image"},
    {"jpeg_progressive_16384.jpg", "would need 1024 MB, more than the 768 MB allowed"},
    {"jpeg_too_short.jpg", "too short for the 4096 x 4096 picture it declares"},
    {"pcx_huge_size.pcx", "declared size 65535 x 65535 is beyond the limits"},
    {"pcx_line_too_long.pcx", "not a PCX picture of a supported layout"},
    {"pcx_line_too_short.pcx", "not a PCX picture of a supported layout"},
    {"pcx_rle_past_end.pcx", "truncated"},
    {"png_huge_size.png", "IHDR"},
    {"png_palette_missing.png", "Missing PLTE"},
    {"ppm_huge_size.ppm", "declared size 100000 x 100000 is beyond the limits"},
    {"ppm_truncated.ppm", "ends before the last row"},
    {"tga_huge_size.tga", "declared size 65535 x 65535 is beyond the limits"},
    {"tga_index_out_of_range.tga", "outside the colour map"},
    {"tga_map_beyond_file.tga", "not a TGA picture of a supported layout"},
    {"tga_rle_past_end.tga", "truncated"},
    {"tiff_huge_size.tif", "declared size 1000000 x 1000000 is beyond the limits"},
    {"tiff_strip_outside.tif", "Read error on strip"},
    {"wmf_huge_size.wmf", "beyond the limits"},
};

// Walks every file of the crashers folder in the source tree. Each must fail to load, name its own
// path in the error and carry the words its row lists; EXPECT rather than ASSERT lets one wrong
// file be reported without hiding the rest.
TEST(Crashers, EachIsRefusedForItsOwnReason) {
    QDirIterator it(QStringLiteral(LUMEO_SOURCE_DIR "/tests/data/crashers"), QDir::Files);
    // Starts as the whole table and loses each name once its file is met, so whatever is left
    // after the walk is a row with no file: the table and the folder must match both ways.
    std::map<QString, const char*> unseen = kReasons;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        SCOPED_TRACE(qPrintable(name));
        (void)imaging::readFileInfo(path);
        const imaging::LoadResult loaded = imaging::loadImage(path);
        EXPECT_FALSE(loaded.ok());
        // The path is looked for in native form, so on Windows the backslash spelling must appear
        // in the message.
        EXPECT_TRUE(loaded.error.contains(QDir::toNativeSeparators(path))) << qPrintable(loaded.error);
        const auto reason = kReasons.find(name);
        // A file with no row fails here and skips the reason check, as there are no words to look
        // for.
        if (reason == kReasons.end()) {
            ADD_FAILURE() << "no expected reason for this file: " << qPrintable(loaded.error);
            continue;
        }
        // Only a substring is asked for, so a row may hold a few words such as "truncated" rather
        // than the whole message.
        EXPECT_TRUE(loaded.error.contains(QLatin1String(reason->second)))
            << qPrintable(loaded.error);
        unseen.erase(name);
    }
    for (const auto& [name, reason] : unseen)
        ADD_FAILURE() << qPrintable(name) << " is listed but missing from the folder";
}

} // namespace
