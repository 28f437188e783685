/*
 * Converts bytes to Base64 text and back, working on 24-bit groups of three bytes or four
 * characters. One alphabet serves both directions, since the decoding table is derived from it at
 * compile time. Decoding is strict apart from white space and returns nothing on the first
 * violation.
 */
#include "framework/system/convert.hpp"

#include <array>

namespace System::Convert {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries of -1 mark characters outside the alphabet. The index goes through unsigned char because
// a plain char may be negative.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string ToBase64String(std::span<const uint8_t> bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16 | static_cast<uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 0x4D yields the values 19 and 16,
        // written "TQ==".
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> FromBase64String(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (IsIgnored(c)) continue;
        if (c == '=') {
            // Padding only closes the last group, after at least two characters of it.
            if (filled + padding < 2 || ++padding > 2) return std::nullopt;
            continue;
        }
        // Nothing but padding or white space may follow a '=', so two padded texts joined together
        // are refused.
        if (padding > 0) return std::nullopt;
        int8_t value = kDecode[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        group = group << 6 | static_cast<uint32_t>(value);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    if (padding > 0) {
        if (filled + padding != 4) return std::nullopt;
        // Moves the bits to where a full group has them. "TQ==" holds 12 bits and is shifted by
        // 12, which puts 0x4D in the top byte; the bits left below the last whole byte are
        // dropped.
        group <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (filled == 3) out.push_back(static_cast<uint8_t>(group >> 8));
    } else if (filled != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace System::Convert
