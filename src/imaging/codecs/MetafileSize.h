#pragma once

#include <QByteArrayView>
#include <QRectF>
#include <QSize>

#include <optional>

namespace imaging {

// Windows metafiles are drawings; they are shown at their own size, taken from their header
// at 96 pixels to the inch.
bool isWmf(QByteArrayView data);
bool isEmf(QByteArrayView data);

// How a WMF lies on its picture. The rectangle it shows is the frame of the placeable (Aldus)
// header, at that header's units per inch; else the window its records set, one unit to the
// pixel, as Windows plays a plain metafile. `box` is that rectangle in the units libwmf draws
// in: points for a placeable file, logical units for a plain one, from the window origin, with
// the axes turned as the window extent turns them.
struct WmfLayout {
    QRectF box;
    double width = 0; // in pixels, before any limit
    double height = 0;
};

// Nothing when the file is not a WMF, or is a plain one whose records set no window.
std::optional<WmfLayout> wmfLayout(QByteArrayView data);

// The picture's size: that of wmfLayout, or of the frame of an EMF's header; nothing when it
// states none or one beyond 65535 pixels a side.
std::optional<QSize> wmfSize(QByteArrayView data);
std::optional<QSize> emfSize(QByteArrayView data);

} // namespace imaging
