#pragma once

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace imaging {

// The colour indexes of one GIF image, decompressed here rather than by giflib, which refuses
// minimum code sizes above 8 although the format allows them up to 11 and encoders write them.
// Reads the image's data from its minimum code size byte through its sub-blocks.
class GifLzw {
public:
    explicit GifLzw(QByteArrayView data);

    // False when the minimum code size is not one of 1 to 11.
    bool valid() const { return minimum_ >= 1 && minimum_ <= 11; }
    // The next `count` indexes into `out`; false when the codes are corrupt or end first.
    bool read(std::uint16_t* out, std::size_t count);
    // Once the indexes are read: the bytes up to and including the empty sub-block that ends
    // the image's data; nothing when the data ends before that block.
    std::optional<std::size_t> end();

private:
    int nextByte(); // -1 once the sub-blocks or the data end
    int nextCode(); // -1 when the data ends within a code
    bool decodeCode();
    void restart();
    void pushString(int code);

    QByteArrayView data_;
    std::size_t pos_ = 1;
    int blockLeft_ = 0;
    bool blocksEnded_ = false;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;

    int minimum_ = 0;
    int clear_ = 0;
    int next_ = 0;  // the code the next table entry gets
    int width_ = 0; // bits of the next code
    int previous_ = -1;
    std::array<std::uint16_t, 4096> prefix_{};
    std::array<std::uint16_t, 4096> suffix_{};
    std::array<std::uint16_t, 4096> first_{};
    std::array<std::uint16_t, 4097> stack_{}; // a string's indexes, last first
    int stacked_ = 0;
};

} // namespace imaging
