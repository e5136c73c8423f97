#pragma once

#include "Metadata.h"
#include "SaveParameters.h"
#include "codecs/Decoding.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

namespace imaging {

// Writes `image` to `path` in the format its extension names, with `parameters`. The picture
// goes to a temporary file in the target's folder that replaces the target only once complete:
// a failure leaves an existing target untouched and no stray file. A read-only target is
// refused. Returns an empty text on success, else what failed, naming the file.
// With `metadata`, the picture takes what its format can hold of its source's metadata; when
// that cannot be done the picture is written without, and `metadata->notCarried` says why.
QString writeImage(const QString& path, const QImage& image, const SaveParameters& parameters,
                   const ProgressCallback& progress = {}, MetadataCarry* metadata = nullptr);

// A file that is never written over: the user cannot write it, or its owner's write permission
// is off. Replacing goes through a rename, which the file's own permissions would not stop, and
// a file marked read-only stays so even for the administrator.
bool isReadOnly(const QFileInfo& file);

} // namespace imaging
