/*
 * Converts a 16-byte hash to and from hexadecimal text and tells a set hash from an all-zero one.
 */
#include "engine/bundles/hash128.hpp"

#include "engine/core/hex.hpp"

namespace Engine {

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    Hash128 h;
    if (!DecodeHex(text, h.bytes)) return std::nullopt;
    return h;
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: the byte 0xa7 is written as "a", then "7".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

bool Hash128::isValid() const {
    for (std::uint8_t b : bytes)
        if (b != 0) return true;
    return false;
}

}  // namespace Engine
