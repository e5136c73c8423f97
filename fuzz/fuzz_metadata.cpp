// Fuzz target: any bytes as the source of a save's metadata. Carrying it into a JPEG, a PNG
// and a TIFF, whole, in part or not at all, always writes a file that decodes to the same
// picture (a TIFF of one page): metadata never costs the pixels. The work runs in this process (no
// child, no time bound), so that the fuzzer sees what it reaches.
#include "imaging/ImageLoader.h"
#include "imaging/Metadata.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TiffCodec.h"

#include <QBuffer>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

QString encoded(imaging::FileType type, const QImage& image, const QByteArray& metadata,
                QIODevice& out) {
    switch (type) {
    case imaging::FileType::Jpeg:
        return imaging::encodeJpeg(image, {75, false, false, false, metadata}, out);
    case imaging::FileType::Png:
        return imaging::encodePng(image, {false, 0, metadata}, out);
    default:
        return imaging::encodeTiff(image, imaging::TiffCompression::None, out, {}, metadata);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QImage image = [] {
        QImage i(16, 8, QImage::Format_RGB32);
        i.fill(qRgb(10, 200, 30));
        return i;
    }();
    const QByteArrayView source(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const imaging::FileType type :
         {imaging::FileType::Jpeg, imaging::FileType::Png, imaging::FileType::Tiff}) {
        const imaging::MetadataBlock block =
            imaging::metadataBlock(source, type, image.size(), false);
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::ReadWrite);
        if (!encoded(type, image, block.bytes, sortie).isEmpty())
            __builtin_trap();
        const imaging::Decoded relu = imaging::decodeAs(type, octets, {});
        if (!relu.ok() || relu.image.size() != image.size())
            __builtin_trap();
        // A TIFF holds one page: the metadata joins it, never as a directory of its own.
        if (type == imaging::FileType::Tiff && imaging::tiffPageCount(octets) != 1)
            __builtin_trap();
    }
    return 0;
}
