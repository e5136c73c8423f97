#pragma once

#include "Formats.h"

#include <QByteArray>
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

// Puts into `encoded`, the complete bytes of a file of `type` holding upright pixels of
// `size`, what that format can hold of `carry.source`'s metadata: EXIF, XMP and the ICC
// profile, and IPTC too in a JPEG. The orientation becomes 1, since the pixels are written
// upright, and the pixel dimensions EXIF and XMP store become `size`; an embedded thumbnail
// stays only when the pixels are as stored. Returns an empty text when done or when there is
// nothing to carry; otherwise the reason, with `encoded` left as it was: metadata that cannot
// be read or written never stops a picture from being saved.
QString carryMetadata(const MetadataCarry& carry, FileType type, QSize size, QByteArray& encoded);

} // namespace imaging
