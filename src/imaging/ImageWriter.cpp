#include "ImageWriter.h"

#include "Formats.h"
#include "codecs/JpegCodec.h"
#include "codecs/PcxCodec.h"
#include "codecs/PictureKind.h"
#include "codecs/PngCodec.h"
#include "codecs/QtCodec.h"
#include "codecs/TgaCodec.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace imaging {
namespace {

QString writeBytes(const QByteArray& bytes, QIODevice& out) {
    return out.write(bytes) == bytes.size() ? QString() : out.errorString();
}

QString encode(FileType type, const QString& path, const QImage& image,
               const SaveParameters& p, QIODevice& out, const ProgressCallback& progress) {
    switch (type) {
    case FileType::Jpeg:
        return encodeJpeg(image, {p.jpegQuality, p.jpegProgressive, p.jpegGrey, p.jpegPlain}, out,
                          progress);
    case FileType::Png: return encodePng(image, {p.pngInterlace, p.pngLevel}, out, progress);
    case FileType::Tiff: return encodeTiff(image, p.tiffCompression, out, progress);
    case FileType::Pcx: {
        QByteArray bytes;
        const QString refused = encodePcx(image, p.pcxRle, bytes);
        return refused.isEmpty() ? writeBytes(bytes, out) : refused;
    }
    case FileType::Tga:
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
        const QString suffix = QFileInfo(path).suffix().toLower();
        const QByteArray format = suffix == QLatin1String("pxm") ? "ppm" : suffix.toLatin1();
        return encodeWithQt(image, format.constData(), out);
    }
    default: return QStringLiteral("this format cannot be written");
    }
}

} // namespace

bool isReadOnly(const QFileInfo& file) {
    return !file.isWritable() || !file.permission(QFile::WriteOwner);
}

QString writeImage(const QString& path, const QImage& image, const SaveParameters& parameters,
                   const ProgressCallback& progress, MetadataCarry* metadata) {
    const QString name = QDir::toNativeSeparators(path);
    const FileType type = typeForWriting(path);
    if (type == FileType::Unknown)
        return QStringLiteral("%1: no picture format is written with this extension").arg(name);
    if (image.isNull())
        return QStringLiteral("%1: there is no picture to write").arg(name);
    if (const QFileInfo target(path); target.exists() && isReadOnly(target))
        return QStringLiteral("%1: the file is read-only").arg(name);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: cannot create the file: %2").arg(name, file.errorString());
    QString error;
    if (metadata != nullptr && !metadata->source.isEmpty() && holdsMetadata(type)) {
        // The metadata goes in once the picture is whole: it is encoded in memory first, into
        // room reserved at once (pages never written are never taken), not grown step by step.
        QByteArray bytes;
        bytes.reserve(qMin<qint64>(qint64{image.width()} * image.height() * 4 + (1 << 16), qint64{1} << 29));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        error = encode(type, path, image, parameters, buffer, progress);
        buffer.close();
        if (error.isEmpty())
            error = writeWithMetadata(*metadata, type, image.size(), bytes, file);
    } else {
        error = encode(type, path, image, parameters, file, progress);
    }
    if (!error.isEmpty()) {
        file.cancelWriting();
        return QStringLiteral("%1: cannot write as %2: %3").arg(name, typeName(type), error);
    }
    if (!file.commit())
        return QStringLiteral("%1: cannot complete the file: %2").arg(name, file.errorString());
    return {};
}

} // namespace imaging
