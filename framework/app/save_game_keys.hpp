#pragma once
// The cipher key of the save file. The file is enciphered only to keep casual editing out: the key is
// derived from the player's user id and a default that every build knows, so it is an obfuscation key,
// not a secret, and nothing secret may go into the save.
//
// The default key is a build setting: DefaultSaveGameKey() answers kBuiltInDefaultSaveGameKey unless a
// build (or a test) installs another one with SetDefaultSaveGameKey. The built-in value is the same in
// every build and must never change, or saves written by earlier builds stop reading.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Framework::SaveGameKeys {

// Obfuscation only (see above). 16 bytes.
inline constexpr std::array<uint8_t, 16> kBuiltInDefaultSaveGameKey = {
    0x5A, 0x3C, 0x96, 0x0F, 0xE1, 0x27, 0x48, 0xB3, 0x6D, 0xC4, 0x19, 0x72, 0x8E, 0xA5, 0x3B, 0xD0,
};

// The default key in use.
std::vector<uint8_t> DefaultSaveGameKey();
// Replaces the default key; an empty key restores the built-in one. A key of fewer than 4 bytes cannot
// encipher a save file (its check word uses the first four), so it is refused with an error and the key
// in use stays. Answers whether the key was taken.
bool SetDefaultSaveGameKey(std::span<const uint8_t> key);

// The 16 bytes of a GUID written in one of its standard forms (32 hexadecimal digits; hyphenated 8-4-4-4-12;
// the hyphenated form in braces or in parentheses; any letter case, surrounding white space ignored), in
// the binary GUID layout: the first field as 4 bytes little-endian, the second and third as 2 bytes
// little-endian each, then the last 8 bytes in order. Nothing for any other text.
std::optional<std::array<uint8_t, 16>> ParseGuid(std::string_view text);

// The key of a user id: the default key when the id is empty or not a GUID; otherwise byte i of the GUID
// XOR byte i of the default key (a default shorter than 16 bytes lends its last byte to the rest).
std::vector<uint8_t> ForUserId(std::string_view userId);

}  // namespace Framework::SaveGameKeys
