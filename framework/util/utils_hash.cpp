#include "framework/util/utils_hash.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/system/utf8.hpp"

namespace HVFramework::Util::Utils {

namespace {

// Bytes in the UTF-8 sequence starting at `s[i]` and the UTF-16 units of its character; {1, 1} for a
// byte that starts no valid sequence.
struct Sequence {
    std::size_t bytes;
    int units;
};

Sequence ReadSequence(std::string_view s, std::size_t i) {
    // A length of 0 means no valid sequence starts here; reporting one byte instead keeps the
    // caller's loop moving forward.
    std::size_t length = System::Utf8::SequenceLength(s, i);
    if (length == 0) return {1, 1};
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
    // `length` receives the digest's real size, as the buffer fits the largest digest OpenSSL
    // offers. A failed digest gives an empty string.
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) return {};
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace HVFramework::Util::Utils
