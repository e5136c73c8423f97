// Fuzz target: the hand-written portable-map decoders (binary grey and colour, plain bitmaps)
// must refuse any bytes they cannot decode with an error, never crash or read past the data;
// what they accept must match the header. Plain grey and colour and binary bitmaps belong to
// Qt's reader and are left out.
#include "imaging/HeaderReader.h"
#include "imaging/codecs/PnmCodec.h"
#include "imaging/codecs/PnmHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto header = imaging::PnmHeader::parse(bytes);
    if (header && header->kind != 1 && header->kind != 5 && header->kind != 6)
        return 0;
    const imaging::Decoded decoded = imaging::decodePnm(bytes, {});
    if (decoded.ok()) {
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (info.width != decoded.image.width() || info.height != decoded.image.height())
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
