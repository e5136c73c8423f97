#pragma once

#include <QImage>

namespace imaging {

// Writers that reserve an alpha channel without filling it leave 0 in every pixel's alpha;
// shown as written such a picture would vanish. When no pixel of the ARGB32 `image` has any
// alpha, it becomes opaque (RGB32), as other viewers show it; otherwise it is left as it is.
void opaqueWhenAlphaIsUnused(QImage& image);

} // namespace imaging
