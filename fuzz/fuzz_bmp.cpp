// Fuzz target: the BMP decoder must refuse any bytes it cannot decode with an error, never
// crash or allocate without bound; what it accepts must match what the header reader says of
// the same bytes (with or without the file header).
#include "imaging/HeaderReader.h"
#include "imaging/codecs/BmpCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = imaging::decodeBmp(bytes, {});
    if (decoded.ok()) {
        const bool typed = bytes.startsWith("BM") || imaging::isBareDib(bytes);
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (typed && (info.type != imaging::FileType::Bmp || info.width != decoded.image.width() ||
                      info.height != decoded.image.height()))
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
