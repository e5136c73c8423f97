#pragma once

#include "Decoding.h"
#include "TiffSamples.h"

#include <QImage>
#include <QString>

#include <tiffio.h>

namespace imaging {

// What libtiff said during a read: its warnings counted, its first error kept (by the
// handlers that TiffCodec.cpp gives it).
struct TiffComplaints {
    int warnings = 0;
    QString error;

    bool any() const { return warnings > 0 || !error.isEmpty(); }
    void clear() { *this = {}; }
};

// True for a one-dimensional G3 page of which some strip does not start with an end-of-line
// code (eleven 0 bits or more, then a 1). libtiff's G3 decoder looks for that code before
// every row: it skips the first row of such a strip, or fails on it.
bool g3StripsWithoutEndOfLine(TIFF* tif);

// Reads such a page strip by strip into `image` (Format_Mono, of the page's stored size, in
// stored row order), each strip in the way it reads cleanly: rows each after an end-of-line
// code, the first row bare and the others after end-of-line codes, or bare rows one after the
// other, bit after bit or each on a byte. `complaints` is the one libtiff's handlers fill.
TiffReadOutcome readG3Strips(TIFF* tif, QImage& image, TiffComplaints& complaints,
                             ProgressSteps& progress);

} // namespace imaging
