#pragma once

#include "ImageInfo.h"
#include "codecs/Decoding.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace imaging {

struct LoadResult {
    QImage image;
    ImageInfo info; // describes the file that was loaded
    QString error;  // what failed, naming the file; empty on success
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Loads a picture, the decoder chosen by the file's extension. When that decoder refuses the
// file, its content decides (a PNG named .jpg still opens). Progress goes to
// options.progress, which may stop the load by returning false.
LoadResult loadImage(const QString& path, const DecodeOptions& options = {});

// Decodes bytes with the decoder of one format.
Decoded decodeAs(FileType type, QByteArrayView data, const DecodeOptions& options);

} // namespace imaging
