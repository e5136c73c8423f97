#pragma once

#include "ImageInfo.h"

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace imaging {

// Reads type, size and depth from the first bytes of a picture, the format being recognised by
// its content, never by its name. No pixel is decoded. Anything unrecognised, truncated or
// inconsistent gives type Unknown; these functions never throw.
ImageInfo readInfo(QByteArrayView data) noexcept;
ImageInfo readFileInfo(const QString& path) noexcept;
// The upright width and height a file's header tells; 0 x 0 when it is not read.
QSize readFileSize(const QString& path) noexcept;

} // namespace imaging
