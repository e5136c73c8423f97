#pragma once

#include <QByteArrayView>

#include <optional>

namespace imaging {

// One picture listed in the directory of an icon (.ico) or cursor (.cur) file.
struct IconEntry {
    int index = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// The largest picture of the directory (the first of equal ones), the one the program shows;
// nothing when the data is not an icon or cursor directory.
std::optional<IconEntry> largestIcon(QByteArrayView data);

} // namespace imaging
