#pragma once

#include <cstdint>

namespace imaging {

// Every decoder checks the size a file declares against these limits before it allocates, so
// that a small hostile file cannot ask for gigabytes. 2^28 pixels is a 16384 x 16384 picture
// (1 GiB at four bytes a pixel), well beyond any camera.
inline constexpr std::int64_t kMaxSide = 65535;
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

inline bool sizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

} // namespace imaging
