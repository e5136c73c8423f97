#include "PnmHeader.h"

#include <bit>
#include <cctype>

namespace imaging {

std::optional<PnmHeader> PnmHeader::parse(QByteArrayView data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t size = static_cast<std::size_t>(data.size());
    if (size < 3 || p[0] != 'P' || p[1] < '1' || p[1] > '6' || !std::isspace(p[2]))
        return std::nullopt;
    PnmHeader h;
    h.kind = p[1] - '0';
    std::size_t pos = 2;
    // A decimal number after white space and comments; -1 when there is none.
    const auto number = [&]() -> std::int64_t {
        while (pos < size) {
            if (p[pos] == '#') {
                while (pos < size && p[pos] != '\n' && p[pos] != '\r')
                    ++pos;
            } else if (std::isspace(p[pos])) {
                ++pos;
            } else {
                break;
            }
        }
        std::int64_t value = 0;
        int digits = 0;
        while (pos < size && std::isdigit(p[pos]) && digits < 10) {
            value = value * 10 + (p[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits == 0 ? -1 : value;
    };
    h.width = number();
    h.height = number();
    h.maxValue = h.kind == 1 || h.kind == 4 ? 1 : number();
    // The header ends with one white-space character; without it, the last number may have
    // been cut short ("25" of "255").
    if (h.width <= 0 || h.height <= 0 || h.maxValue <= 0 || h.maxValue > 65535 || pos >= size ||
        !std::isspace(p[pos]))
        return std::nullopt;
    h.dataOffset = pos + 1;
    return h;
}

int PnmHeader::bitsPerSample() const {
    return std::bit_width(static_cast<std::uint64_t>(maxValue));
}

} // namespace imaging
