/*
 * Writes a picture to a file. The format comes from the extension or from the caller; a metadata
 * block for that format is prepared, the format's encoder writes into an OutputFile's device, and
 * the file is committed only after encoding succeeds. Errors come back as messages naming the
 * file, and an empty string means success.
 */
#include "ImageWriter.h"

#include "Formats.h"
#include "OutputFile.h"
#include "codecs/JpegCodec.h"
#include "codecs/PcxCodec.h"
#include "codecs/PictureKind.h"
#include "codecs/PngCodec.h"
#include "codecs/QtCodec.h"
#include "codecs/TgaCodec.h"

#include <QDir>

namespace imaging {
namespace {

// A short write counts as a failure, reported in the device's own words.
QString writeBytes(const QByteArray& bytes, QIODevice& out) {
    return out.write(bytes) == bytes.size() ? QString() : out.errorString();
}

// Encodes `image` into `out`, the metadata block of its format put in.
QString encode(FileType type, const QString& path, const QImage& image, const SaveParameters& p,
               QIODevice& out, const ProgressCallback& progress, const QByteArray& metadata) {
    switch (type) {
    case FileType::Jpeg:
        // Only the JPEG, PNG and TIFF encoders receive the metadata block; the other formats are
        // written without it.
        return encodeJpeg(image, {p.jpegQuality, p.jpegProgressive, p.jpegGrey, p.jpegPlain, metadata}, out,
                          progress);
    case FileType::Png: return encodePng(image, {p.pngInterlace, p.pngLevel, metadata}, out, progress);
    case FileType::Tiff: return encodeTiff(image, p.tiffCompression, out, progress, metadata);
    // PCX is encoded whole in memory first, so a refusal by the encoder returns before any byte
    // reaches the file.
    case FileType::Pcx: {
        QByteArray bytes;
        const QString refused = encodePcx(image, p.pcxRle, bytes);
        return refused.isEmpty() ? writeBytes(bytes, out) : refused;
    }
    case FileType::Tga:
        // Sides above 65535 are refused here, before any encoding starts.
        if (image.width() > 65535 || image.height() > 65535)
            return QStringLiteral("the picture is too large for TGA");
        return writeBytes(encodeTga(image), out);
    case FileType::Bmp: {
        // 1 bit for black and white, 24 bits for everything else.
        const bool blackWhite = pictureKind(image) == PictureKind::BlackWhite;
        return encodeWithQt(blackWhite ? toBlackWhite(image)
                                       : image.convertToFormat(QImage::Format_RGB32),
                            "bmp", out);
    }
    case FileType::Pnm: {
        // The text after the last dot, lower-cased, names the Qt format: "a.PGM" gives "pgm", and
        // "pxm" is written as "ppm".
        const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
        const QByteArray format = suffix == QLatin1String("pxm") ? "ppm" : suffix.toLatin1();
        return encodeWithQt(image, format.constData(), out);
    }
    // Any other type, GIF, icons, cursors and metafiles among them, ends here with a refusal.
    default: return QStringLiteral("this format cannot be written");
    }
}

} // namespace

QString writeImage(const QString& path, const QImage& image, const SaveParameters& parameters,
                   const ProgressCallback& progress, MetadataCarry* metadata) {
    // typeForWriting gives Unknown for extensions that are not written, and the overload turns
    // that into a message.
    return writeImage(path, typeForWriting(path), image, parameters, progress, metadata);
}

QString writeImage(const QString& path, FileType type, const QImage& image,
                   const SaveParameters& parameters, const ProgressCallback& progress,
                   MetadataCarry* metadata) {
    // Cleared first, so that a write which fails leaves no stale list behind.
    if (metadata != nullptr)
        metadata->notCarried.clear();
    const QString name = QDir::toNativeSeparators(path);
    if (type == FileType::Unknown)
        return QStringLiteral("%1: no picture format is written with this extension").arg(name);
    if (image.isNull())
        return QStringLiteral("%1: there is no picture to write").arg(name);
    OutputFile file(path);
    if (!file.error().isEmpty())
        return QStringLiteral("%1: %2").arg(name, file.error());
    // The metadata is made ready first, so that the picture goes straight to the file with it.
    MetadataBlock block;
    // A block prepared earlier is reused only when it was made for this same type and size;
    // otherwise it is prepared now. Without a carry object the block stays empty.
    if (metadata != nullptr && metadata->ready && metadata->readyType == type && metadata->readySize == image.size())
        block = *metadata->ready;
    else if (metadata != nullptr)
        block = prepareMetadata(*metadata, type, image.size());
    QString error = encode(type, path, image, parameters, file.device(), progress, block.bytes);
    if (!error.isEmpty()) {
        // A failed system call says why in the system's words, whatever the encoder made of it.
        const QString system = file.device().systemError();
        return QStringLiteral("%1: cannot write as %2: %3").arg(name, typeName(type), system.isEmpty() ? error : system);
    }
    if (const QString failed = file.commit(); !failed.isEmpty())
        return QStringLiteral("%1: cannot complete the file: %2").arg(name, failed);
    // The list is filled only after a successful commit.
    if (metadata != nullptr)
        metadata->notCarried = block.notCarried;
    return {};
}

} // namespace imaging
