#pragma once

#include "Metadata.h"
#include "SaveParameters.h"
#include "codecs/Decoding.h"

#include <QImage>
#include <QString>

namespace imaging {

// Writes `image` to `path` in the format its extension names, with `parameters`. The picture
// goes to a temporary file in the target's folder that replaces the target only once complete
// and on the disk: a failure leaves an existing target untouched and no stray file. The path
// may hold a name that is not valid UTF-8 (see NomsOctets.h). A folder and a read-only target
// are refused. Returns an empty text on success, else what failed, naming the file.
// With `metadata`, the picture takes what its format can hold of its source's metadata; when
// that cannot be done the picture is written without, and `metadata->notCarried` says why. It
// says nothing when the write itself failed.
QString writeImage(const QString& path, const QImage& image, const SaveParameters& parameters,
                   const ProgressCallback& progress = {}, MetadataCarry* metadata = nullptr);
// The same in the format `type`, whatever the extension says (a capture may be named ".xyz"
// and hold a BMP).
QString writeImage(const QString& path, FileType type, const QImage& image,
                   const SaveParameters& parameters, const ProgressCallback& progress = {},
                   MetadataCarry* metadata = nullptr);

} // namespace imaging
