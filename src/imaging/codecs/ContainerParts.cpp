/*
 * Walks the marker segments of a JPEG or the chunks of a PNG, handing each to a callback as views
 * into the same bytes, without copying. Both walks return false on malformed structure and true
 * once they reach their terminating marker or chunk, run off the end cleanly, or the callback
 * stops them.
 */
#include "ContainerParts.h"

#include <QtEndian>

namespace imaging {

bool forEachJpegSegment(QByteArrayView bytes, qsizetype from,
                        const std::function<bool(const JpegSegment&)>& visit) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype i = from;
    while (i < bytes.size()) {
        if (byte(i) != 0xFF)
            return false;
        // Any run of 0xFF fill bytes may precede a marker; `start` is the last of them.
        while (i < bytes.size() && byte(i) == 0xFF) // fill bytes before the marker
            ++i;
        if (i >= bytes.size())
            return false;
        const unsigned char marker = byte(i);
        const qsizetype start = i - 1;
        ++i;
        if (marker == 0xDA || marker == 0xD9) // the scan, or the end: no more headers
            return true;
        // TEM, the restart markers and start-of-image carry no length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) // markers without a length
            continue;
        if (i + 2 > bytes.size())
            return false;
        // The length counts its own two bytes: 0x0010 gives a 14-byte payload and an 18-byte whole
        // segment from the 0xFF.
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + i);
        if (length < 2 || i + length > bytes.size())
            return false;
        if (!visit(
                {marker, bytes.sliced(i + 2, length - 2), bytes.sliced(start, i + length - start)}))
            return true;
        i += length;
    }
    return true;
}

bool forEachPngChunk(QByteArrayView bytes, qsizetype from,
                     const std::function<bool(const PngChunk&)>& visit) {
    qsizetype i = from;
    while (i < bytes.size()) {
        if (i + 12 > bytes.size())
            return false;
        // A chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so
        // length 13 gives a 25-byte whole. The CRC is not checked, and IEND is never visited.
        const qint64 length = qFromBigEndian<quint32>(bytes.data() + i);
        if (length > bytes.size() - i - 12)
            return false;
        const QByteArrayView type = bytes.sliced(i + 4, 4);
        if (type == "IEND")
            return true;
        if (!visit({type, bytes.sliced(i + 8, length), bytes.sliced(i, length + 12)}))
            return true;
        i += length + 12;
    }
    return true;
}

} // namespace imaging
