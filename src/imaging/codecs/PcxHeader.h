#pragma once

#include <QByteArrayView>
#include <QRgb>

#include <array>
#include <optional>

namespace imaging {

// The 128-byte header of a PCX file, checked for the layouts this engine decodes:
// 1 bit with 1 to 4 planes, 2 or 4 bits with one plane, 8 bits with 1, 3 or 4 planes.
struct PcxHeader {
    static constexpr int kSize = 128;

    int version = 0;
    bool rle = false;
    int bitsPerPixel = 0;
    int planes = 0;
    int bytesPerLine = 0;
    int width = 0;
    int height = 0;
    std::array<QRgb, 16> egaPalette{};

    static std::optional<PcxHeader> parse(QByteArrayView data);

    int bitsPerSample() const { return bitsPerPixel == 8 ? 8 : bitsPerPixel * planes; }
    int samplesPerPixel() const { return bitsPerPixel == 8 ? planes : 1; }
};

} // namespace imaging
