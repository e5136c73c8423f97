#pragma once

// The checks shared by the fuzz targets of decoders that read one format: any bytes are
// either refused with an error or decoded to a picture of the size the header reader gives the
// same bytes; never a crash, never an unbounded allocation.
#include "imaging/HeaderReader.h"
#include "imaging/codecs/Decoding.h"

#include <cstddef>
#include <cstdint>

template <class Decoder>
int fuzzDecoder(const std::uint8_t* data, std::size_t size, Decoder decode, imaging::FileType type) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const imaging::Decoded decoded = decode(bytes, imaging::DecodeOptions{});
    if (decoded.ok()) {
        const imaging::ImageInfo info = imaging::readInfo(bytes);
        if (info.type != type || info.width != decoded.image.width() ||
            info.height != decoded.image.height())
            __builtin_trap();
    } else if (decoded.error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
