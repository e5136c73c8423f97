/*
 * Maps each file type to the short upper-case name shown in messages and listings; Unknown breaks
 * out of the switch, as would any value outside the enumerators, so both fall through to the
 * single name "unknown".
 */
#include "ImageInfo.h"

namespace imaging {

QString typeName(FileType type) {
    switch (type) {
    case FileType::Jpeg: return QStringLiteral("JPEG");
    case FileType::Png: return QStringLiteral("PNG");
    case FileType::Gif: return QStringLiteral("GIF");
    case FileType::Tiff: return QStringLiteral("TIFF");
    case FileType::Bmp: return QStringLiteral("BMP");
    case FileType::Pcx: return QStringLiteral("PCX");
    case FileType::Tga: return QStringLiteral("TGA");
    case FileType::Pnm: return QStringLiteral("PNM");
    case FileType::Ico: return QStringLiteral("ICO");
    case FileType::Cur: return QStringLiteral("CUR");
    case FileType::Wmf: return QStringLiteral("WMF");
    case FileType::Emf: return QStringLiteral("EMF");
    case FileType::Unknown: break;
    }
    return QStringLiteral("unknown");
}

} // namespace imaging
