#include "BatchWork.h"

#include "HeaderReader.h"
#include "ImageLoader.h"
#include "ImageWriter.h"
#include "Limits.h"
#include "MemoryBudget.h"
#include "codecs/JpegCodec.h"
#include "core/shell/NomsOctets.h"

#include <sys/stat.h>

namespace imaging {

namespace {

// The size a picture decodes to for `target`: a JPEG's reduced scale, else its own.
QSize decodedSize(const ImageInfo& header, QSize target) {
    const QSize own(header.width, header.height);
    if (header.type != FileType::Jpeg || !target.isValid())
        return own;
    const int scale = jpegScaleFor(own, target);
    return {(header.width * scale + 7) / 8, (header.height * scale + 7) / 8};
}

std::int64_t fileSize(const QString& path) {
    struct stat status {};
    return ::stat(octetsDuNom(path).constData(), &status) == 0 ? status.st_size : 0;
}

// What one job may take at once, held from the budget that the jobs running together share,
// from the header alone before anything is decoded. Each picture the job goes through (the
// decoded one, then the miniature) is counted at 32 bits a pixel, twice: the picture and one
// copy of it in another layout (the writer's conversion to the format it stores, as a grey
// picture written as a colour JPEG; the resampler's 32-bit source; a progressive JPEG's
// coefficients while it decodes). The source file counts too: the decoder reads it whole
// through a mapping, which is memory of the process while it lasts. Measured on a 13,800 x
// 13,800 JPEG converted to JPEG, the peak is the 727 MiB picture with under 2 MiB besides,
// plus the file (1 MB flat, 428 MiB for noise); read from a PPM the same picture takes its
// 545 MiB file besides. A file whose header tells no size may take what a decode may.
std::int64_t jobBytes(const QString& source, const ImageInfo& header, QSize decodeTarget,
                      const MiniatureSize* miniature, std::int64_t decodeBudget) {
    const QSize own(header.width, header.height);
    if (own.isEmpty())
        return decodeBudget;
    const auto twice = [](QSize size) {
        return size.isEmpty() ? 0 : 2 * pictureBytes(size.width(), size.height(), 32);
    };
    return fileSize(source) + twice(decodedSize(header, decodeTarget)) +
           (miniature != nullptr ? twice(miniature->targetFor(own)) : 0);
}

// What the output takes of the source's metadata, made ready from the headers before the
// picture is decoded: the process that reads it with exiv2 then starts small, not holding the
// decoded picture. `size` is the output's, as the headers give it; without one, the writer makes
// the block itself.
MetadataCarry carryFor(const QString& source, const QString& target, bool pixelsAsStored, QSize size) {
    MetadataCarry carry{source, pixelsAsStored};
    const FileType type = typeForWriting(target);
    if (size.isValid() && holdsMetadata(type)) {
        carry.ready = prepareMetadata(carry, type, size);
        carry.readySize = size;
        carry.readyType = type;
    }
    return carry;
}

QString write(const QString& source, const QString& target, const QImage& image,
              const SaveParameters& parameters, MetadataCarry metadata, QString* notCarried) {
    // The writer starts from its reset state, then takes the user's choices.
    SaveParameters used;
    used.reset();
    used = parameters;
    const QString error = writeImage(target, image, used, {}, &metadata);
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(source, error);
    if (notCarried != nullptr && !metadata.notCarried.isEmpty())
        *notCarried = QStringLiteral("%1: %2").arg(source, metadata.notCarried);
    return {};
}

} // namespace

QString convertFile(const QString& source, const QString& target, const SaveParameters& parameters,
                    const std::function<void(const QImage&)>& loaded, QString* notCarried) {
    const ImageInfo header = readFileInfo(source);
    const MemoryBudget::Reservation memory = MemoryBudget::batches().reserve(
        jobBytes(source, header, {}, nullptr, kOpenBudget));
    // A picture shown as stored keeps its thumbnail, which still shows it.
    MetadataCarry metadata =
        carryFor(source, target, header.orientation <= 1, QSize(header.width, header.height));
    const LoadResult picture = loadImage(source);
    if (!picture.ok())
        return picture.error;
    if (loaded)
        loaded(picture.image);
    return write(source, target, picture.image, parameters, std::move(metadata), notCarried);
}

QString writeMiniature(const QString& source, const QString& target, const MiniatureSize& size,
                       ResampleFilter filter, const SaveParameters& parameters, int threads,
                       std::int64_t memoryBudget, const std::function<void(const QImage&)>& loaded,
                       QString* notCarried) {
    const ImageInfo header = readFileInfo(source);
    DecodeOptions decode;
    decode.memoryBudget = memoryBudget;
    if (header.type == FileType::Jpeg && header.width > 0 && header.height > 0) {
        const QSize picture(header.width, header.height);
        const QSize wanted = size.targetFor(picture);
        if (wanted.isValid() && 2 * qint64{wanted.width()} <= picture.width() &&
            2 * qint64{wanted.height()} <= picture.height())
            decode.targetSize = picture.scaled(wanted, Qt::KeepAspectRatioByExpanding);
    }
    const MemoryBudget::Reservation memory = MemoryBudget::batches().reserve(
        jobBytes(source, header, decode.targetSize, &size, memoryBudget));
    const QSize fromHeader(header.width, header.height);
    MetadataCarry metadata =
        carryFor(source, target, false, fromHeader.isValid() ? size.targetFor(fromHeader) : QSize());
    const LoadResult picture = loadImage(source, decode);
    if (!picture.ok())
        return picture.error;
    if (loaded)
        loaded(picture.image);
    // The sides follow the file's own size, not that of a reduced decode.
    const QSize own = picture.info.width > 0 && picture.info.height > 0
                          ? QSize(picture.info.width, picture.info.height)
                          : picture.image.size();
    const QSize wanted = size.targetFor(own);
    if (!sizeAllowed(wanted.width(), wanted.height()))
        return QStringLiteral("%1: the size %2 x %3 is beyond the limits")
            .arg(source)
            .arg(wanted.width())
            .arg(wanted.height());
    ResampleOptions options;
    options.threads = threads;
    const QImage resampled = resample(picture.image, wanted, filter, options);
    if (resampled.isNull())
        return QStringLiteral("%1: not enough memory to resample to %2 x %3")
            .arg(source)
            .arg(wanted.width())
            .arg(wanted.height());
    return write(source, target, resampled, parameters, std::move(metadata), notCarried);
}

} // namespace imaging
