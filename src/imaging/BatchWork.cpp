#include "BatchWork.h"

#include "HeaderReader.h"
#include "ImageLoader.h"
#include "ImageWriter.h"
#include "Limits.h"

namespace imaging {

namespace {

QString write(const QString& source, const QString& target, const QImage& image,
              const SaveParameters& parameters, bool pixelsAsStored, QString* notCarried) {
    // The writer starts from its reset state, then takes the user's choices.
    SaveParameters used;
    used.reset();
    used = parameters;
    MetadataCarry metadata{source, pixelsAsStored};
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
    const LoadResult picture = loadImage(source);
    if (!picture.ok())
        return picture.error;
    if (loaded)
        loaded(picture.image);
    // A picture shown as stored keeps its thumbnail, which still shows it.
    return write(source, target, picture.image, parameters, picture.info.orientation <= 1, notCarried);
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
    return write(source, target, resampled, parameters, false, notCarried);
}

} // namespace imaging
