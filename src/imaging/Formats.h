#pragma once

#include "ImageInfo.h"

#include <QString>

namespace imaging {

// The format a file name's extension chooses for reading (case ignored; Unknown when the
// extension is not a picture extension).
FileType typeForReading(const QString& path);

// The format a file name's extension chooses for writing: JPEG, BMP, PCX, PNG, TIFF, TGA and
// the portable maps; Unknown for anything else (GIF, icons, cursors and metafiles are shown,
// never written).
FileType typeForWriting(const QString& path);

} // namespace imaging
