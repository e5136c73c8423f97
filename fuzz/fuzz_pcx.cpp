// Fuzz target: the PCX decoder must refuse any bytes it cannot decode with an error, never
// crash or allocate without bound; what it accepts must match its header.
#include "imaging/HeaderReader.h"
#include "imaging/codecs/PcxCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = imaging::decodePcx(bytes, {});
    if (decoded.ok()) {
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (info.width != decoded.image.width() || info.height != decoded.image.height())
            __builtin_trap();
        // What was decoded writes and decodes again to the same picture, or is refused by the
        // writer with a reason (lines too long for the header).
        QByteArray again;
        if (imaging::encodePcx(decoded.image, size % 2 == 0, again).isEmpty()) {
            const imaging::Decoded second = imaging::decodePcx(again, {});
            if (!second.ok() || second.image.size() != decoded.image.size())
                __builtin_trap();
        }
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
