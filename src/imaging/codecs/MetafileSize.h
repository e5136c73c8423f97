#pragma once

#include <QByteArrayView>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <optional>

namespace imaging {

// Windows metafiles are drawings; they are shown at their own size, taken from their header
// at 96 pixels to the inch.
bool isWmf(QByteArrayView data);
// Whether a WMF starts with the placeable (Aldus) header, 22 bytes before the metafile's own.
bool isPlaceable(QByteArrayView data);
bool isEmf(QByteArrayView data);

// A WMF's own size, in pixels before any limit: the frame of the placeable (Aldus) header at
// that header's units per inch; else, for a plain file, the viewport its records set when they
// set a scaling map mode (MM_ISOTROPIC, MM_ANISOTROPIC), or the window they set, one unit to
// the pixel, as Windows plays a plain metafile. Nothing when the file is not a WMF, or is a
// plain one whose records set neither.
std::optional<QSizeF> wmfNaturalSize(QByteArrayView data);

// The picture's size: that of wmfNaturalSize, or of the frame of an EMF's header; nothing when it
// states none or one beyond 65535 pixels a side.
std::optional<QSize> wmfSize(QByteArrayView data);
std::optional<QSize> emfSize(QByteArrayView data);

// The size a drawing of `natural` size is drawn at: within kMaxDrawnSide pixels on its long
// side and within `budget` bytes of 32-bit pixels, whichever is smaller, keeping its aspect;
// never enlarged.
inline constexpr int kMaxDrawnSide = 8192;
QSize drawnSize(QSizeF natural, std::int64_t budget);

} // namespace imaging
