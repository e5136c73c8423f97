#pragma once

#include <QByteArrayView>

#include <functional>

namespace imaging {

// One marker segment of a JPEG file: its marker (0xE1 for APP1), what follows its length, and
// the whole segment from its 0xFF.
struct JpegSegment {
    unsigned char marker;
    QByteArrayView payload;
    QByteArrayView whole;
};

// Calls `visit` for each marker segment from `from` (just after the start-of-image marker) up
// to the first scan or the end of the picture; `visit` returns false to stop there. Returns
// false when the bytes are not well-formed segments.
bool forEachJpegSegment(QByteArrayView bytes, qsizetype from,
                        const std::function<bool(const JpegSegment&)>& visit);

// One chunk of a PNG file: its four-letter type, its data, and the whole chunk from its length
// to its CRC.
struct PngChunk {
    QByteArrayView type;
    QByteArrayView data;
    QByteArrayView whole;
};

// Calls `visit` for each chunk from `from` (just after the signature) up to the end or to
// IEND; `visit` returns false to stop there. Returns false when the bytes are not well-formed
// chunks.
bool forEachPngChunk(QByteArrayView bytes, qsizetype from,
                     const std::function<bool(const PngChunk&)>& visit);

} // namespace imaging
