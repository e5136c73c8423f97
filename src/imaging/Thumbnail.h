#pragma once

#include "codecs/Decoding.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace imaging {

// A thumbnail: the picture fitted within a square box, never enlarged, upright.
struct Thumbnail {
    QImage image;
    QSize pictureSize; // the file's own picture, upright
    QString error;     // what failed, naming the file; empty on success
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Makes the thumbnail of `path` within `box` x `box` from the engine's reduced decode (a JPEG
// decoded at the smallest DCT scale that still covers the box, the size read from the header
// first), then resampled down. `progress` may stop the decode by returning false.
Thumbnail makeThumbnail(const QString& path, int box, const ProgressCallback& progress = {},
                        std::int64_t memoryBudget = kBrowseBudget);

} // namespace imaging
