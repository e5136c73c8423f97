// Fuzz target: the LZW step of GIF images (GifLzw), on its own so that every code path is
// reached without a GIF around it: any bytes are read as an image's data, in rows of a width
// the first byte gives; never a crash, never a read past the bytes.
#include "imaging/codecs/GifLzw.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t width = data[0] + 1u;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1),
                               static_cast<qsizetype>(size - 1));
    imaging::GifLzw codes(bytes);
    if (!codes.valid())
        return 0;
    // A 4096-entry table of 2048 roots reaches strings of about 2048 indexes; a few hundred
    // rows are many of them.
    std::vector<std::uint16_t> row(width);
    for (int y = 0; y < 256; ++y) {
        if (!codes.read(row.data(), row.size()))
            return 0;
        for (const std::uint16_t index : row)
            if (index >= 2048)
                __builtin_trap(); // an index is below the clear code of the largest code size
    }
    if (const auto end = codes.end(); end && *end > size - 1)
        __builtin_trap();
    return 0;
}
