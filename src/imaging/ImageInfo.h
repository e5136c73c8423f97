#pragma once

#include <QString>

namespace imaging {

// The picture formats the engine knows. PNM covers the whole portable family (PBM, PGM, PPM).
enum class FileType { Unknown, Jpeg, Png, Gif, Tiff, Bmp, Pcx, Tga, Pnm, Ico, Cur, Wmf, Emf };

// The short upper-case name used in listings and messages ("JPEG", "PNG", ..., "unknown").
QString typeName(FileType type);

// What a file says about its picture, read from its header: a picture of `width` x `height`
// pixels, each made of `samplesPerPixel` samples of `bitsPerSample` bits.
struct ImageInfo {
    FileType type = FileType::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    // How the loader turns the decoded raster upright (the orientation values of Orientation.h):
    // a JPEG's EXIF orientation; 1 for formats whose decoder turns its own raster. Width and
    // height above are already the upright ones.
    int orientation = 1;

    bool operator==(const ImageInfo&) const = default;
};

} // namespace imaging
