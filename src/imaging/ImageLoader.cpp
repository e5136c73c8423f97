/*
 * Loads a picture file by reading its bytes once, reading their header for the content's type and
 * orientation, and decoding with the decoder the extension picks, falling back to the header's
 * type when that decoder fails. decodeAs is the one dispatch from a type to its codec. loadImage
 * turns every failure into a message naming the file, and fills the result's info from the header
 * or, failing that, from the decoded image.
 */
#include "ImageLoader.h"

#include "FileBytes.h"
#include "Formats.h"
#include "HeaderReader.h"
#include "Orientation.h"
#include "codecs/BmpCodec.h"
#include "codecs/GifCodec.h"
#include "codecs/IcoCodec.h"
#include "codecs/JpegCodec.h"
#include "codecs/MetafileCodec.h"
#include "codecs/PcxCodec.h"
#include "codecs/PngCodec.h"
#include "codecs/PnmCodec.h"
#include "codecs/QtCodec.h"
#include "codecs/TgaCodec.h"
#include "codecs/TiffCodec.h"

#include <QDir>

namespace imaging {

Decoded decodeAs(FileType type, QByteArrayView data, const DecodeOptions& options) {
    switch (type) {
    case FileType::Jpeg: return decodeJpeg(data, options);
    case FileType::Png: return decodePng(data, options);
    case FileType::Gif: return decodeGif(data, options);
    case FileType::Tiff: return decodeTiff(data, options);
    case FileType::Pcx: return decodePcx(data, options);
    case FileType::Tga: return decodeTga(data, options);
    case FileType::Bmp: return decodeBmp(data, options);
    case FileType::Ico:
    case FileType::Cur: return decodeIcon(data, options);
    case FileType::Pnm: return decodePnm(data, options);
    case FileType::Wmf: return decodeWmf(data, options);
    case FileType::Emf: return decodeEmf(data, options);
    case FileType::Unknown: break;
    }
    return Decoded::failure(QStringLiteral("not a picture format this program reads"));
}

LoadResult loadImage(const QString& path, const DecodeOptions& options) {
    LoadResult result;
    const QString name = QDir::toNativeSeparators(path);
    const FileBytes bytes(path);
    if (!bytes.ok()) {
        result.error = QStringLiteral("%1: cannot open the file: %2").arg(name, bytes.error());
        return result;
    }
    const ImageInfo header = readInfo(bytes.view());
    const FileType byName = typeForReading(path);
    // The extension wins and content is used only when the extension is not a reading one: a PNG
    // named .jpg gives used = Jpeg while header.type = Png.
    FileType used = byName != FileType::Unknown ? byName : header.type;
    // A picture stored turned is placed upright by its decoder as it decodes (shown as the
    // camera meant it, everywhere pixels are shown or made), and a picture stored sideways is
    // decoded to cover the target turned the same way.
    DecodeOptions stored = options;
    stored.orientation = header.orientation;
    // A sideways picture is decoded from a raster whose sides are swapped, so a target of 800 x
    // 600 becomes 600 x 800 and the turned result still covers 800 x 600; an invalid target is
    // left alone.
    if (orientationSwapsSides(header.orientation) && stored.targetSize.isValid())
        stored.targetSize.transpose();
    // The orientation describes the header's content, so only a decoder of that same format gets
    // the adjusted options; any other decoder gets the caller's options unchanged.
    Decoded decoded = decodeAs(used, bytes.view(), header.type == used ? stored : options);
    // The content's decoder is tried only after a plain failure (not a cancel), and only when the
    // header recognised a different type. Its result replaces the first only if it succeeds or is
    // cancelled; otherwise the first decoder's error is reported under the extension's type.
    if (!decoded.ok() && !decoded.cancelled && header.type != FileType::Unknown &&
        header.type != used) {
        Decoded byContent = decodeAs(header.type, bytes.view(), stored);
        if (byContent.ok() || byContent.cancelled) {
            decoded = byContent;
            used = header.type;
        }
    }
    if (decoded.cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("%1: loading cancelled").arg(name);
        return result;
    }
    if (!decoded.ok()) {
        result.error = used == FileType::Unknown
                           ? QStringLiteral("%1: not a picture this program can read").arg(name)
                           : QStringLiteral("%1: cannot decode as %2: %3")
                                 .arg(name, typeName(used), decoded.error);
        return result;
    }
    result.image = decoded.image;
    // Header info is kept only when it describes the decoder actually used and states a width (a
    // WMF header may give 0 x 0). Otherwise it is derived from the image: depth 32 with alpha
    // gives 8 bits x 4 samples, depth 8 gives 8 x 1, depth 1 gives 1 x 1.
    result.info = header.type == used ? header : ImageInfo{};
    if (result.info.type == FileType::Unknown || result.info.width == 0)
        result.info = {used, decoded.image.width(), decoded.image.height(),
                       decoded.image.depth() >= 24 ? 8 : decoded.image.depth(),
                       decoded.image.depth() >= 24 ? (decoded.image.hasAlphaChannel() ? 4 : 3) : 1};
    return result;
}

} // namespace imaging
