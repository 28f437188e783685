#pragma once
// UTF-8 pieces shared by the JSON reader, the HTTP text encodings and the text digest. Well-formed means
// the shortest form, no surrogate halves, nothing above U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace System::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Appends the code point's UTF-8 bytes (the caller passes a valid scalar value or Replacement).
void Append(std::string& out, char32_t codePoint);

// Bytes in the well-formed sequence starting at `s[i]` (1 for ASCII), or 0 when none starts there.
std::size_t SequenceLength(std::string_view s, std::size_t i);

// The code point at `s[i]`, moving `i` past it; a byte that starts no well-formed sequence gives
// Replacement and moves one byte.
char32_t Next(std::string_view s, std::size_t& i);

}  // namespace System::Utf8
