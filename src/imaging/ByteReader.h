#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace imaging {

// Bounds-checked reads of little- and big-endian integers from a byte range. A read past the
// end yields 0 and marks the reader as failed, so parsers check `ok()` once at the end of a
// header instead of before every field.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t size() const { return size_; }
    std::size_t pos() const { return pos_; }
    bool ok() const { return ok_; }
    std::size_t remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
    const std::uint8_t* here() const { return data_ + pos_; }

    void seek(std::size_t pos) {
        if (pos > size_) {
            ok_ = false;
            pos_ = size_;
        } else {
            pos_ = pos;
        }
    }
    void skip(std::size_t count) { seek(count > remaining() ? size_ + 1 : pos_ + count); }

    // The byte at `offset`, or 0 past the end (no change to the position).
    std::uint8_t at(std::size_t offset) const { return offset < size_ ? data_[offset] : 0; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
    std::uint16_t u16le() { return static_cast<std::uint16_t>(take(2)); }
    std::uint32_t u32le() { return static_cast<std::uint32_t>(take(4)); }
    std::uint16_t u16be() { return static_cast<std::uint16_t>(take(2, true)); }
    std::uint32_t u32be() { return static_cast<std::uint32_t>(take(4, true)); }
    std::int32_t i32le() { return static_cast<std::int32_t>(u32le()); }
    std::int16_t i16le() { return static_cast<std::int16_t>(u16le()); }

    // True when the bytes at `offset` are `magic` (no change to the position).
    bool startsWith(std::size_t offset, std::string_view magic) const {
        if (offset > size_ || magic.size() > size_ - offset)
            return false;
        for (std::size_t i = 0; i < magic.size(); ++i)
            if (data_[offset + i] != static_cast<std::uint8_t>(magic[i]))
                return false;
        return true;
    }

private:
    std::uint64_t take(std::size_t count, bool bigEndian = false) {
        if (count > remaining()) {
            ok_ = false;
            pos_ = size_;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t byte = data_[pos_ + i];
            value = bigEndian ? (value << 8) | byte : value | byte << (8 * i);
        }
        pos_ += count;
        return value;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace imaging
