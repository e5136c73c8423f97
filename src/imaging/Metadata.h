#pragma once

#include "Formats.h"

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>

namespace imaging {

// The metadata a saved picture takes from the file its pixels came from: the camera's EXIF
// (date taken, camera, exposure, GPS), IPTC, XMP and the ICC colour profile.
struct MetadataCarry {
    QString source;              // the file the pixels came from; empty: nothing is carried
    bool pixelsAsStored = false; // the pixels are the source's own, neither edited nor turned,
                                 // so its embedded thumbnail still shows them
    QString notCarried = {};     // set by the writer: why the metadata could not go along
};

// Whether a file of `type` can hold metadata: JPEG, PNG and TIFF.
bool holdsMetadata(FileType type);

// Writes to `out` the picture `encoded` (the complete bytes of a file of `type` holding upright
// pixels of `size`) with what that format can hold of `carry.source`'s metadata: EXIF, XMP and
// the ICC profile, and IPTC too in a JPEG. The orientation becomes 1, since the pixels are
// written upright, and the pixel dimensions EXIF and XMP store become `size`; an embedded
// thumbnail stays only when the pixels are as stored. Metadata that cannot be read or written
// never stops the picture: it is then written as it is, and `carry.notCarried` says why.
// Returns an empty text, or why writing to `out` failed.
QString writeWithMetadata(MetadataCarry& carry, FileType type, QSize size, const QByteArray& encoded,
                          QIODevice& out);

} // namespace imaging
