#include "engine/bundles/hash128.hpp"

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    Hash128 h;
    if (text.size() != h.bytes.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < h.bytes.size(); ++i) {
        int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        h.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return h;
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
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
