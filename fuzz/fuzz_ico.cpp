// Fuzz target: the icon and cursor decoder must refuse any bytes it cannot decode with an
// error, never crash or allocate without bound; what it accepts must match what the header
// reader says of the same bytes (type from the directory, size from the entry's own header).
#include "imaging/HeaderReader.h"
#include "imaging/codecs/IcoCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = imaging::decodeIcon(bytes, {});
    if (decoded.ok()) {
        const imaging::FileType type =
            size > 2 && data[2] == 2 ? imaging::FileType::Cur : imaging::FileType::Ico;
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (info.type != type || info.width != decoded.image.width() ||
            info.height != decoded.image.height())
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
