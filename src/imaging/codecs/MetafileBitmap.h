#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace imaging {

// The bytes libwmf's bitmap reader (wmf_ipa_bmp_read) allocates for `dib`, the device-
// independent bitmap a WMF record carries, its header read as that reader reads it; nothing
// when the reader would take more than the record holds or would never finish.
// `presetWidth` and `presetHeight`, when not 0, are the size the record sets in place of the
// header's (SetDIBitsToDevice).
//
// That reader allocates the palette and the pixels the header announces before it reads them,
// so a few bytes could ask for gigabytes: uncompressed pixels must fit in the record after the
// header and palette, a palette too. Run-length encoded pixels may unpack to far more than
// their bytes; their size is left to the caller's budget.
std::optional<std::int64_t> wmfBitmapBytes(QByteArrayView dib, unsigned presetWidth,
                                           unsigned presetHeight);

} // namespace imaging
