// Fuzz target: the TIFF reader (libtiff, and the sample reading, fax and orientation handling
// written here).
#include "DecoderTarget.h"
#include "imaging/codecs/TiffCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzDecoder(data, size, imaging::decodeTiff, imaging::FileType::Tiff);
}
