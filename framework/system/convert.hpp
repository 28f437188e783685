#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace System::Convert {

std::string ToBase64String(std::span<const uint8_t> bytes);
// Spaces, tabs and line breaks anywhere are ignored; otherwise the text must be whole four-character
// groups of the alphabet with at most two '=' at the very end. Nothing for any other text.
std::optional<std::vector<uint8_t>> FromBase64String(std::string_view text);

}  // namespace System::Convert
