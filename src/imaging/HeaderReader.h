#pragma once

#include "ImageInfo.h"

#include <QByteArrayView>
#include <QString>

namespace imaging {

// Reads type, size and depth from the first bytes of a picture, the format being recognised by
// its content, never by its name. No pixel is decoded. Anything unrecognised, truncated or
// inconsistent gives type Unknown; these functions never throw.
ImageInfo readInfo(QByteArrayView data) noexcept;
ImageInfo readFileInfo(const QString& path) noexcept;

} // namespace imaging
