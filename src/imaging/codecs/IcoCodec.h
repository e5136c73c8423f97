#pragma once

#include "BmpCodec.h"
#include "Decoding.h"

#include <QByteArrayView>

#include <cstddef>
#include <optional>

namespace imaging {

// An icon or cursor entry stored as a device-independent bitmap: its info header made to
// describe the colour picture alone (the header declares twice its rows, the 1-bit mask's
// included; plain 32-bit pixels carry alpha), and where that mask starts in the entry (nothing
// for run-length pictures, whose end is not known before decoding).
struct IconBitmap {
    BmpHeader header;
    std::optional<std::size_t> maskOffset;
};

// True when the entry's bytes are a PNG picture rather than a bitmap.
bool isPngEntry(QByteArrayView entry);

// The bitmap layout of an entry's bytes; nothing when they do not start with an info header of
// 40 bytes or more that holds at least one row.
std::optional<IconBitmap> iconBitmap(QByteArrayView entry);

// Icons (.ico) and cursors (.cur): the largest picture of the directory, PNG or bitmap of any
// depth BMP allows, its pixels transparent where the mask says so (32-bit pictures whose alpha
// is used keep their alpha instead).
Decoded decodeIcon(QByteArrayView data, const DecodeOptions& options);

} // namespace imaging
