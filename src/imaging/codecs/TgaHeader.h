#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <optional>

namespace imaging {

// The 18-byte header of a Truevision TGA file. TGA has no signature, so recognising it by
// content means checking that every field holds a value the format allows.
struct TgaHeader {
    static constexpr int kSize = 18;
    enum class Kind { ColourMapped, TrueColour, Grey };

    int idLength = 0;
    Kind kind = Kind::TrueColour;
    bool rle = false;
    bool hasColourMap = false;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int alphaBits = 0;
    bool rightToLeft = false;
    bool topDown = false;

    static std::optional<TgaHeader> parse(QByteArrayView data);

    std::size_t pixelBytes() const { return (static_cast<std::size_t>(pixelBits) + 7) / 8; }
    std::size_t mapEntryBytes() const { return (static_cast<std::size_t>(mapEntryBits) + 7) / 8; }
    std::size_t pixelDataOffset() const {
        return kSize + static_cast<std::size_t>(idLength) +
               (hasColourMap ? static_cast<std::size_t>(mapLength) * mapEntryBytes() : 0);
    }
    int bitsPerSample() const;
    int samplesPerPixel() const;
};

} // namespace imaging
