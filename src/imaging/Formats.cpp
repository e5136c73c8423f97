/*
 * Maps a file name's extension, whatever its case, to the picture type it is read as, then narrows
 * that to the types that can be written.
 */
#include "Formats.h"

#include <QFileInfo>

namespace imaging {
namespace {

struct Extension {
    const char* suffix;
    FileType type;
};

// Several suffixes share one type, as jpg, jpeg and jpe do.
constexpr Extension kReadable[] = {
    {"jpg", FileType::Jpeg},  {"jpeg", FileType::Jpeg}, {"jpe", FileType::Jpeg},
    {"png", FileType::Png},   {"tif", FileType::Tiff},  {"tiff", FileType::Tiff},
    {"pcx", FileType::Pcx},   {"gif", FileType::Gif},   {"wmf", FileType::Wmf},
    {"emf", FileType::Emf},   {"bmp", FileType::Bmp},   {"dib", FileType::Bmp},
    {"rle", FileType::Bmp},   {"cur", FileType::Cur},   {"ico", FileType::Ico},
    {"tga", FileType::Tga},   {"targa", FileType::Tga}, {"vda", FileType::Tga},
    {"icb", FileType::Tga},   {"vst", FileType::Tga},   {"win", FileType::Tga},
    {"pxm", FileType::Pnm},   {"ppm", FileType::Pnm},   {"pgm", FileType::Pnm},
    {"pbm", FileType::Pnm},
};

FileType lookUp(const QString& path) {
    // The suffix is the text after the last dot, lowercased, so photo.JPG matches "jpg"; a name
    // without a dot, or with an unlisted suffix, gives Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Extension& e : kReadable)
        if (suffix == QLatin1String(e.suffix))
            return e.type;
    return FileType::Unknown;
}

} // namespace

FileType typeForReading(const QString& path) { return lookUp(path); }

FileType typeForWriting(const QString& path) {
    switch (const FileType type = lookUp(path)) {
    case FileType::Jpeg:
    case FileType::Png:
    case FileType::Tiff:
    case FileType::Pcx:
    case FileType::Bmp:
    case FileType::Tga:
    case FileType::Pnm: return type;
    // Types that can only be read, such as GIF, WMF, EMF, cursors and icons, give Unknown for
    // writing.
    default: return FileType::Unknown;
    }
}

} // namespace imaging
