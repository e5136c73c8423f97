// Fuzz target: the GIF reader (giflib, and the composition of the first frame written here).
#include "DecoderTarget.h"
#include "imaging/codecs/GifCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzDecoder(data, size, imaging::decodeGif, imaging::FileType::Gif);
}
