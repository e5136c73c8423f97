// Fuzz target: the TGA decoder must refuse any bytes it cannot decode with an error, never
// crash or allocate without bound; what it accepts must match its header.
#include "imaging/HeaderReader.h"
#include "imaging/codecs/TgaCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = imaging::decodeTga(bytes, {});
    if (decoded.ok()) {
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        // The header reader may see another format first; when it sees TGA it agrees.
        if (info.type == imaging::FileType::Tga &&
            (info.width != decoded.image.width() || info.height != decoded.image.height()))
            __builtin_trap();
        const imaging::Decoded second = imaging::decodeTga(imaging::encodeTga(decoded.image), {});
        if (!second.ok() || second.image.size() != decoded.image.size())
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
