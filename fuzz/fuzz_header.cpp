// Fuzz target: the header reader takes any bytes; what it reports is either Unknown or a
// picture within the size limits.
#include "imaging/HeaderReader.h"
#include "imaging/Limits.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::ImageInfo info = imaging::readInfo(bytes);
    if (info.type == imaging::FileType::Unknown) {
        if (info != imaging::ImageInfo{})
            __builtin_trap();
    } else if (info.width != 0 && !imaging::sizeAllowed(info.width, info.height)) {
        __builtin_trap();
    }
    return 0;
}
