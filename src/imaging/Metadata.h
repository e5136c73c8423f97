#pragma once

#include "Formats.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace imaging {

// Whether a file of `type` can hold metadata: JPEG, PNG and TIFF.
bool holdsMetadata(FileType type);

// What a picture of `type` takes of its source's metadata, in that format's own terms, for
// its encoder to put in as it writes: the APPn segments of a JPEG (EXIF, XMP, ICC, IPTC), the
// chunks of a PNG (EXIF, XMP, ICC), or for a TIFF the start of a file whose first directory
// holds EXIF, XMP and the ICC profile. The orientation becomes 1, since the pixels are
// written upright; the pixel dimensions EXIF and XMP store become the new ones; the embedded
// thumbnail stays only when the pixels are as stored, and never in a TIFF.
struct MetadataBlock {
    QByteArray bytes;   // empty: nothing to put in
    QString notCarried; // what was left out, and why; empty when everything went along
};

// The metadata a saved picture takes from the file its pixels came from: the camera's EXIF
// (date taken, camera, exposure, GPS), IPTC, XMP and the ICC colour profile.
struct MetadataCarry {
    QString source;              // the file the pixels came from; empty: nothing is carried
    bool pixelsAsStored = false; // the pixels are the source's own, neither edited nor turned,
                                 // so its embedded thumbnail still shows them
    QString notCarried = {};     // set by the writer: why the metadata could not go along
    // The block made ready before the picture was decoded (a batch does so, so that the
    // process that reads the metadata never starts while a large picture is held), for a
    // picture of `readySize` written as `readyType`; the writer uses it when those match.
    std::optional<MetadataBlock> ready = {};
    QSize readySize = {};
    FileType readyType = FileType::Unknown;
};

// Metadata that exiv2 takes longer than this to read and put in is not carried.
inline constexpr std::chrono::milliseconds kMetadataDeadline{5000};

// The block for a picture of `size` written as `type` from `carry.source`. The source's
// headers are looked at first: when they hold nothing to carry, nothing more is done. Else
// exiv2 reads and writes the metadata in a child process, stopped once `deadline` has passed,
// so that no file makes a save hang or fail: the picture then goes without, and the block
// says why.
MetadataBlock prepareMetadata(const MetadataCarry& carry, FileType type, QSize size,
                              std::chrono::milliseconds deadline = kMetadataDeadline);

// The same block from the source file's bytes, made in this process without a time bound.
// An XMP packet beyond kMaxXmpBytes, or one exiv2 cannot parse, is left out alone: EXIF, IPTC
// and the profile still go along. What exiv2 cannot read otherwise leaves all out.
MetadataBlock metadataBlock(QByteArrayView source, FileType type, QSize size, bool pixelsAsStored);

} // namespace imaging
