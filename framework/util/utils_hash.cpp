#include "framework/util/utils_hash.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace HVFramework::Util::Utils {

namespace {

// Bytes in the UTF-8 sequence starting at `lead` and the UTF-16 units of its character; {1, 1} for a
// byte that starts no valid sequence.
struct Sequence {
    std::size_t bytes;
    int units;
};

Sequence ReadSequence(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = at(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, 1};
    }
    if (s.size() - i < length) return {1, 1};
    if (at(i + 1) < low || at(i + 1) > high) return {1, 1};
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return {1, 1};
    return {length, length == 4 ? 2 : 1};
}

}  // namespace

std::string CalculateSha1Hash(std::string_view data) {
    std::string ascii;
    ascii.reserve(data.size());
    for (std::size_t i = 0; i < data.size();) {
        auto byte = static_cast<unsigned char>(data[i]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            ++i;
            continue;
        }
        Sequence sequence = ReadSequence(data, i);
        ascii.append(static_cast<std::size_t>(sequence.units), '?');
        i += sequence.bytes;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) return {};
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace HVFramework::Util::Utils
