/*
 * Allocates a picture's pixels. Pictures under two huge pages, or whose aligned allocation fails,
 * use Qt's own allocation. Larger ones get a 2 MiB-aligned block rounded up to whole huge pages,
 * advised for huge pages and freed by the QImage through releasePicture.
 */
#include "PictureMemory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace imaging {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

extern "C" void releasePicture(void* memory) { std::free(memory); }

} // namespace

QImage newPicture(int width, int height, QImage::Format format) {
    const QImage probe(1, 1, format);
    // Each row is padded to a multiple of 32 bits, as QImage pads them. Example: width 3 at depth
    // 24 gives (72 + 31) / 32 * 4 = 12 bytes.
    const qsizetype bytesPerLine =
        ((static_cast<qsizetype>(width) * probe.depth() + 31) / 32) * 4;
    const auto bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || bytes < 2 * kHugePage)
        return QImage(width, height, format);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage(width, height, format);
#ifdef MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(memory), width, height, bytesPerLine, format, releasePicture,
                  memory);
}

} // namespace imaging
