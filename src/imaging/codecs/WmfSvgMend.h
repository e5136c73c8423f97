#pragma once

#include <QByteArray>

namespace imaging {

// libwmf's SVG device writes rectangles and ellipses from their corners as the metafile gives
// them: when the window turns an axis (y growing upwards, as drawings from CAD programs have),
// a rectangle gets a negative width or height and an ellipse a negative radius, which SVG
// readers do not draw. Returns the SVG with those shapes stated the right way round.
QByteArray mendWmfSvg(const QByteArray& svg);

} // namespace imaging
