/*
 * Counts the pages of a TIFF from the file's bytes; an unreadable file counts 0.
 */
#include "TiffPages.h"

#include "FileBytes.h"
#include "codecs/TiffCodec.h"

namespace imaging {

int tiffPageCount(const QString& path) {
    const FileBytes bytes(path);
    return bytes.ok() ? tiffPageCount(bytes.view()) : 0;
}

} // namespace imaging
