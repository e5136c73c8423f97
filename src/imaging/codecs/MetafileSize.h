#pragma once

#include <QByteArrayView>
#include <QRect>
#include <QSize>

#include <optional>

namespace imaging {

// Windows metafiles are drawings; they are shown at their own size, taken from their header
// at 96 pixels to the inch.
bool isWmf(QByteArrayView data);
bool isEmf(QByteArrayView data);

// The size of a placeable WMF (one with the Aldus header); a plain WMF states none.
std::optional<QSize> wmfSize(QByteArrayView data);
std::optional<QSize> emfSize(QByteArrayView data);

// The rectangle a placeable WMF shows, in its logical units.
std::optional<QRect> wmfFrame(QByteArrayView data);

} // namespace imaging
