#pragma once

#include "SaveParameters.h"
#include "codecs/Decoding.h"

#include <QImage>
#include <QString>

namespace imaging {

// Writes `image` to `path` in the format its extension names, with `parameters`. The picture
// goes to a temporary file in the target's folder that replaces the target only once complete:
// a failure leaves an existing target untouched and no stray file. A read-only target is
// refused. Returns an empty text on
// success, else what failed, naming the file.
QString writeImage(const QString& path, const QImage& image, const SaveParameters& parameters,
                   const ProgressCallback& progress = {});

} // namespace imaging
