#include "TiffFax.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace imaging {
namespace {

// False when the strip's first 1 bit comes before its eleventh 0 bit. No row of modified
// Huffman codes starts with more than seven 0 bits, nor holds more than ten in a row, so only
// an end-of-line code (with fill bits before it) starts with eleven.
bool startsWithEndOfLine(TIFF* tif, tstrip_t strip) {
    std::uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(tif, TIFFTAG_FILLORDER, &fillOrder);
    std::uint8_t start[2] = {};
    const tmsize_t got = TIFFReadRawStrip(tif, strip, start, sizeof start);
    int zeros = 0;
    for (tmsize_t i = 0; i < got; ++i)
        for (int bit = 0; bit < 8; ++bit) {
            const int shift = fillOrder == FILLORDER_LSB2MSB ? bit : 7 - bit;
            if ((start[i] >> shift) & 1)
                return zeros >= 11;
            ++zeros;
        }
    return true;
}

// The ways a strip of a one-dimensional G3 page is coded.
enum class StripCoding {
    EndOfLines,      // an end-of-line code before every row
    FirstRowBare,    // the first row bare, an end-of-line code before each of the others (the
                     // codes end the rows instead of starting them)
    BareRows,        // rows one after the other, bit after bit
    ByteAlignedRows, // rows one after the other, each starting on a byte
};

// Decodes the first `bytes` bytes of the rows of `strip` with libtiff's G3 decoder, which finds an
// end-of-line code before each row, or with its decoder of bare rows (that of CCITT
// run-length pages). False when the decoder gave up.
bool decode(TIFF* tif, tstrip_t strip, StripCoding coding, std::uint8_t* out, tmsize_t bytes) {
    if (coding == StripCoding::EndOfLines) {
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
    } else {
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTRLE);
        TIFFSetField(tif, TIFFTAG_FAXMODE,
                     FAXMODE_NORTC | FAXMODE_NOEOL |
                         (coding == StripCoding::ByteAlignedRows ? FAXMODE_BYTEALIGN : 0));
    }
    return TIFFReadEncodedStrip(tif, strip, out, bytes) >= 0;
}

// One reading of a strip: its rows, whether the decoder gave up, and what libtiff said.
struct StripReading {
    std::vector<std::uint8_t> rows;
    bool failed = false;
    TiffComplaints said;

    bool clean() const { return !failed && !said.any(); }
    // Readings that the decoder finished come first, then those with fewer complaints.
    std::pair<bool, int> badness() const {
        return {failed, said.warnings + (said.error.isEmpty() ? 0 : 1)};
    }
};

void readAs(TIFF* tif, tstrip_t strip, StripCoding coding, tmsize_t rowBytes,
            TiffComplaints& complaints, StripReading& reading) {
    complaints.clear();
    std::fill(reading.rows.begin(), reading.rows.end(), 0);
    const auto bytes = static_cast<tmsize_t>(reading.rows.size());
    std::uint8_t* out = reading.rows.data();
    if (coding == StripCoding::FirstRowBare) {
        // libtiff's G3 decoder skips what comes before the first end-of-line code: the first
        // row, read here by itself.
        reading.failed = !decode(tif, strip, StripCoding::BareRows, out, rowBytes) ||
                         (bytes > rowBytes && !decode(tif, strip, StripCoding::EndOfLines,
                                                      out + rowBytes, bytes - rowBytes));
    } else {
        reading.failed = !decode(tif, strip, coding, out, bytes);
    }
    reading.said = complaints;
}

// Reads a strip in each way in turn, and keeps the first that reads cleanly, else the one
// with the fewest complaints. libtiff's G3 decoder comes first for a strip that starts with an
// end-of-line code, last for any other: it skips what comes before the strip's first code,
// which is the first row, unless it is a few stray bits.
StripReading readStrip(TIFF* tif, tstrip_t strip, tmsize_t rowBytes, tmsize_t rows,
                       TiffComplaints& complaints) {
    std::vector<StripCoding> codings = {StripCoding::FirstRowBare, StripCoding::BareRows,
                                        StripCoding::ByteAlignedRows};
    codings.insert(startsWithEndOfLine(tif, strip) ? codings.begin() : codings.end(),
                   StripCoding::EndOfLines);
    StripReading best, next;
    best.rows.resize(static_cast<std::size_t>(rowBytes * rows));
    next.rows.resize(best.rows.size());
    for (std::size_t i = 0; i < codings.size(); ++i) {
        readAs(tif, strip, codings[i], rowBytes, complaints, i == 0 ? best : next);
        if (i > 0 && next.badness() < best.badness())
            std::swap(best, next);
        if (best.clean())
            break;
    }
    return best;
}

} // namespace

bool g3StripsWithoutEndOfLine(TIFF* tif) {
    std::uint16_t compression = 0;
    std::uint32_t options = 0;
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_GROUP3OPTIONS, &options);
    if (compression != COMPRESSION_CCITTFAX3 || (options & GROUP3OPT_2DENCODING) ||
        TIFFIsTiled(tif))
        return false;
    for (tstrip_t strip = 0; strip < TIFFNumberOfStrips(tif); ++strip)
        if (!startsWithEndOfLine(tif, strip))
            return true;
    return false;
}

TiffReadOutcome readG3Strips(TIFF* tif, QImage& image, TiffComplaints& complaints,
                             ProgressSteps& progress) {
    std::uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    std::uint32_t rowsPerStrip = 0;
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // The decoders set a bit for a black run where 0 is white, and the reverse.
    image.setColorTable(photometric == PHOTOMETRIC_MINISWHITE
                            ? QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}
                            : QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const tmsize_t rowBytes = TIFFScanlineSize(tif);
    if (rowBytes <= 0 || rowBytes > image.bytesPerLine())
        return TiffReadOutcome::Failed;
    const std::int64_t height = image.height();
    const std::int64_t stripRows = std::max<std::uint32_t>(rowsPerStrip, 1);
    for (tstrip_t strip = 0; strip < TIFFNumberOfStrips(tif); ++strip) {
        const std::int64_t first = strip * stripRows;
        if (first >= height)
            break;
        if (!progress.report(first, height))
            return TiffReadOutcome::Cancelled;
        const std::int64_t rows = std::min(stripRows, height - first);
        StripReading reading = readStrip(tif, strip, rowBytes, rows, complaints);
        if (reading.failed) {
            complaints = reading.said;
            return TiffReadOutcome::Failed;
        }
        for (std::int64_t r = 0; r < rows; ++r)
            std::memcpy(image.scanLine(static_cast<int>(first + r)),
                        reading.rows.data() + r * rowBytes, static_cast<std::size_t>(rowBytes));
    }
    progress.report(1, 1);
    return TiffReadOutcome::Done;
}

} // namespace imaging
