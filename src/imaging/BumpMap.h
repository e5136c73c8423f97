#pragma once

#include <QImage>

namespace imaging {

// Relief: the picture's own brightness taken as heights, lit from the side `azimuthDegrees`
// points to (0 from the right, 90 from above) at `elevationDegrees` above the picture, the
// shading mixed in by `depthPercent` (0 leaves the pixels as they are). Rows are spread over
// the cores.
QImage bumpMap(const QImage& image, int azimuthDegrees, int elevationDegrees, int depthPercent);

} // namespace imaging
