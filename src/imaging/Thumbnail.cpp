/*
 * Builds a thumbnail in two stages. The header's size sets a reduced decode target so that the
 * loader can skip work, then the decoded picture is shrunk with a triangle filter if it is still
 * larger than the box.
 */
#include "Thumbnail.h"

#include "HeaderReader.h"
#include "ImageLoader.h"
#include "Resample.h"

namespace imaging {

Thumbnail makeThumbnail(const QString& path, int box, const ProgressCallback& progress,
                        std::int64_t memoryBudget) {
    Thumbnail result;
    const ImageInfo header = readFileInfo(path);
    const QSize square(box, box);
    const QSize own(header.width, header.height);
    DecodeOptions options;
    options.memoryBudget = memoryBudget;
    options.progress = progress;
    if (own.isValid())
        options.targetSize = own.scaled(square, Qt::KeepAspectRatio).boundedTo(own);
    LoadResult loaded = loadImage(path, options);
    if (!loaded.ok()) {
        result.error = loaded.error;
        result.cancelled = loaded.cancelled;
        return result;
    }
    // The decoded size stands in when the header gave none.
    result.pictureSize = own.isValid() ? own : loaded.image.size();
    QImage image = std::move(loaded.image);
    // expandedTo keeps a very thin picture at least one pixel on each side.
    const QSize fitted = image.size().scaled(square, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // One thread: thumbnails are made several at a time already.
    if (fitted.width() < image.width() || fitted.height() < image.height())
        image = resample(image, fitted, ResampleFilter::Triangle, {.threads = 1});
    if (image.isNull())
        result.error = path + QStringLiteral(": not enough memory for the thumbnail");
    result.image = std::move(image);
    return result;
}

} // namespace imaging
