#pragma once

#include <QImage>

namespace imaging {

// A new picture for a decoder to fill. Large pictures get memory backed by huge pages where
// the system offers them, so that filling a photograph costs a handful of page faults
// instead of thousands (a first touch of memory is expensive, most of all in virtual
// machines). The result is an ordinary QImage that frees its memory itself.
QImage newPicture(int width, int height, QImage::Format format);

} // namespace imaging
