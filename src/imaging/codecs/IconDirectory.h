#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace imaging {

// One picture listed in the directory of an icon (.ico) or cursor (.cur) file.
struct IconEntry {
    int index = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    // Where the entry's picture (a PNG or a bitmap) lies in the file, checked to lie inside it.
    std::uint32_t offset = 0;
    std::uint32_t bytes = 0;
};

// The largest picture of the directory (the first of equal ones), the one the program shows;
// nothing when the data is not an icon or cursor directory.
std::optional<IconEntry> largestIcon(QByteArrayView data);

// The bytes of `entry`'s picture within `data`, the file its directory was read from.
inline QByteArrayView iconEntryBytes(QByteArrayView data, const IconEntry& entry) {
    return data.sliced(entry.offset, entry.bytes);
}

} // namespace imaging
