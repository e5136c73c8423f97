#pragma once

#include <QString>

namespace imaging {

// The number of pages of a TIFF file: 0 when it cannot be read or is not a TIFF. Saving a
// picture in place keeps one page, so a file of several pages deserves a question first.
int tiffPageCount(const QString& path);

} // namespace imaging
