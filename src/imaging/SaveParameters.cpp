/*
 * Maps the text naming a TIFF compression to its enum value.
 */
#include "SaveParameters.h"

namespace imaging {

TiffCompression SaveParameters::tiffCompressionFromText(QStringView text) {
    if (text.compare(u"CCITT", Qt::CaseInsensitive) == 0)
        return TiffCompression::Ccitt;
    if (text.compare(u"PACKBITS", Qt::CaseInsensitive) == 0)
        return TiffCompression::PackBits;
    // "NONE" and any unknown text both end here.
    return TiffCompression::None;
}

} // namespace imaging
