#pragma once
// The text encodings a text body can be sent in, and the decoding of text responses.
// Text in the program is UTF-8; a byte that is not valid UTF-8 reads as U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace HVFramework::Network::HttpClient {

enum class TextEncoding {
    Utf8,     // "utf-8"
    Ascii,    // "us-ascii": characters beyond 127 become '?'
    Latin1,   // "iso-8859-1": characters beyond 255 become '?'
    Utf16,    // "utf-16": little-endian
    Utf16BE,  // "utf-16BE"
    Utf32,    // "utf-32": little-endian
};

// The name used in a charset parameter.
std::string_view WebName(TextEncoding encoding);

// The text in the encoding, without a byte-order mark.
std::vector<std::uint8_t> EncodeText(std::string_view utf8, TextEncoding encoding);

// A response body as text: UTF-8 unless a leading byte-order mark names UTF-16 or UTF-32 (either byte
// order); the mark itself is dropped.
std::string DecodeResponseText(const std::uint8_t* data, std::size_t size);

}  // namespace HVFramework::Network::HttpClient
