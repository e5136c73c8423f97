// Fuzz target: the icon and cursor decoder (the directory, PNG entries and bitmaps with their
// masks). The header reader takes the type from the directory and the size from the entry's
// own header.
#include "DecoderTarget.h"
#include "imaging/codecs/IcoCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const imaging::FileType type =
        size > 2 && data[2] == 2 ? imaging::FileType::Cur : imaging::FileType::Ico;
    return fuzzDecoder(data, size, imaging::decodeIcon, type);
}
