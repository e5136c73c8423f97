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

// The memory one decode may take, in bytes: the picture it returns plus what the decoder and
// its library allocate on the way. Opening one picture on purpose may take more than browsing,
// where fitted views and thumbnails are made one after another.
inline constexpr std::int64_t kOpenBudget = std::int64_t{768} << 20;
inline constexpr std::int64_t kBrowseBudget = std::int64_t{384} << 20;

// The memory that the batch jobs running at the same time (the converter, the miniatures,
// lumeo-cli with several jobs) may reserve together, each for its whole picture from decode to
// written file (see BatchWork.cpp). With the process's own 20 MiB, 1 GiB keeps a batch under
// about 1.1 GB whatever its pictures, which machines of a few gigabytes can spare. A job that
// needs more than the whole budget runs alone, within the decode budget above.
inline constexpr std::int64_t kBatchBudget = std::int64_t{1} << 30;

// The bytes of a picture of `width` x `height` pixels of `bitsPerPixel` bits, its lines
// padded to 32 bits as QImage pads them.
inline std::int64_t pictureBytes(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4 * height;
}

} // namespace imaging
