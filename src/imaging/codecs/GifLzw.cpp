#include "GifLzw.h"

namespace imaging {

namespace {
constexpr int kTableSize = 4096; // codes are at most 12 bits
}

GifLzw::GifLzw(QByteArrayView data) : data_(data) {
    minimum_ = data.isEmpty() ? 0 : static_cast<std::uint8_t>(data[0]);
    if (!valid())
        return;
    restart();
    for (int index = 0; index < clear_; ++index)
        first_[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(index);
}

void GifLzw::restart() {
    clear_ = 1 << minimum_;
    next_ = clear_ + 2;
    width_ = minimum_ + 1;
    previous_ = -1;
}

int GifLzw::nextByte() {
    if (blocksEnded_)
        return -1;
    if (blockLeft_ == 0) {
        if (pos_ >= static_cast<std::size_t>(data_.size()) || data_[pos_] == 0) {
            blocksEnded_ = true;
            return -1;
        }
        blockLeft_ = static_cast<std::uint8_t>(data_[pos_++]);
    }
    if (pos_ >= static_cast<std::size_t>(data_.size())) {
        blocksEnded_ = true;
        return -1;
    }
    --blockLeft_;
    return static_cast<std::uint8_t>(data_[pos_++]);
}

int GifLzw::nextCode() {
    while (bitCount_ < width_) {
        const int byte = nextByte();
        if (byte < 0)
            return -1;
        bits_ |= static_cast<std::uint32_t>(byte) << bitCount_;
        bitCount_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << width_) - 1));
    bits_ >>= width_;
    bitCount_ -= width_;
    return code;
}

void GifLzw::pushString(int code) {
    // A table code's string is its prefix's string and its suffix; codes below the clear
    // code stand for themselves. Prefixes are always older codes, so the walk ends.
    while (code > clear_ + 1) {
        stack_[static_cast<std::size_t>(stacked_++)] = suffix_[static_cast<std::size_t>(code)];
        code = prefix_[static_cast<std::size_t>(code)];
    }
    stack_[static_cast<std::size_t>(stacked_++)] = static_cast<std::uint16_t>(code);
}

// Reads codes up to the next one that gives indexes, and stacks them.
bool GifLzw::decodeCode() {
    for (;;) {
        const int code = nextCode();
        if (code < 0 || code == clear_ + 1) // out of data, or the end code before the last pixel
            return false;
        if (code == clear_) {
            restart();
            continue;
        }
        if (previous_ < 0) {
            if (code > clear_)
                return false; // the first code after a clear must be an index
            pushString(code);
        } else if (code < next_) {
            pushString(code);
        } else if (code == next_ && next_ < kTableSize) {
            // The code being defined: the previous string followed by its own first index.
            stack_[static_cast<std::size_t>(stacked_++)] =
                first_[static_cast<std::size_t>(previous_)];
            pushString(previous_);
        } else {
            return false;
        }
        const auto head = stack_[static_cast<std::size_t>(stacked_ - 1)];
        if (previous_ >= 0 && next_ < kTableSize) {
            const auto entry = static_cast<std::size_t>(next_++);
            prefix_[entry] = static_cast<std::uint16_t>(previous_);
            suffix_[entry] = head;
            first_[entry] = first_[static_cast<std::size_t>(previous_)];
        }
        // Once the table fills the codes' width, the encoder writes the next code wider; a
        // full table is used on as it is.
        if (next_ == (1 << width_) && width_ < 12)
            ++width_;
        previous_ = code;
        return true;
    }
}

bool GifLzw::read(std::uint16_t* out, std::size_t count) {
    if (!valid())
        return false;
    while (count > 0) {
        if (stacked_ == 0 && !decodeCode())
            return false;
        while (stacked_ > 0 && count > 0) {
            *out++ = stack_[static_cast<std::size_t>(--stacked_)];
            --count;
        }
    }
    return true;
}

std::optional<std::size_t> GifLzw::end() {
    // Codes past the last pixel (the end code, padding) are skipped with their sub-blocks.
    const auto size = static_cast<std::size_t>(data_.size());
    while (!blocksEnded_) {
        pos_ += static_cast<std::size_t>(blockLeft_);
        blockLeft_ = 0;
        if (pos_ >= size || data_[pos_] == 0)
            blocksEnded_ = true;
        else
            blockLeft_ = static_cast<std::uint8_t>(data_[pos_++]);
    }
    if (pos_ >= size)
        return std::nullopt;
    return pos_ + 1;
}

} // namespace imaging
