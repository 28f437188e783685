#pragma once
// Hexadecimal text into bytes: exactly two digits per byte (either case), in text order.
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

// False (and `out` partly written) unless `text` holds exactly 2 x out.size() hexadecimal digits.
inline bool DecodeHex(std::string_view text, std::span<std::uint8_t> out) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

}  // namespace Engine
