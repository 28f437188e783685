/*
 * Draws 16 random bytes, stamps the GUID version and variant bits on them and formats them as
 * text, in full or as one decimal number. Each call draws anew; nothing is kept between ids.
 */
#include "framework/util/unique_id_generator.hpp"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>
#include <openssl/rand.h>

namespace HVFramework::Util::UniqueIDGenerator {

namespace {

// The 16 bytes of a GUID in its in-memory order: a 32-bit, two 16-bit little-endian fields, then
// eight single bytes.
std::array<std::uint8_t, 16> NewGuidBytes() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Taken when OpenSSL fails; each byte keeps the low 8 bits of its own draw.
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
    }
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return bytes;
}

}  // namespace

std::string Gen() {
    auto b = NewGuidBytes();
    // The first three fields are little-endian, so their bytes print in reverse, which puts the
    // version digit in b[7] first in the third group.
    return fmt::format("{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
                       b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                       b[15]);
}

std::string GenDigit8() {
    auto b = NewGuidBytes();
    // b[8] is the lowest byte and holds the variant bits, so hex bytes 80 01 00 00 give 384.
    std::uint32_t value = static_cast<std::uint32_t>(b[8]) | (static_cast<std::uint32_t>(b[9]) << 8) |
                          (static_cast<std::uint32_t>(b[10]) << 16) | (static_cast<std::uint32_t>(b[11]) << 24);
    return fmt::format("{}", value);
}

}  // namespace HVFramework::Util::UniqueIDGenerator
