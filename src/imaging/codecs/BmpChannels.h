#pragma once

#include <QByteArrayView>
#include <QImage>

namespace imaging {

// Qt's BMP reader widens channels of fewer than 8 bits (16-bit pictures, 5-6-5 or 5-5-5) by a
// plain shift, so that full intensity reads as 248 or 252 instead of 255. This spreads each
// such channel back over the whole 0..255 range, as the file means it. `file` is the BMP the
// picture came from; pictures of other depths are left as they are.
void widenShortBmpChannels(QImage& image, QByteArrayView file);

} // namespace imaging
