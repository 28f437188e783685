#pragma once
// One gzip member (RFC 1952) in and out of memory, on zlib.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace System::Gzip {

// Nothing when zlib fails (the reason goes to *error when given).
std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> data, std::string* error = nullptr);
// The data of the first gzip member (bytes after it are ignored); nothing when the input is not a
// whole, sound gzip member or when its data would exceed maxBytes.
std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> data, size_t maxBytes,
                                               std::string* error = nullptr);

}  // namespace System::Gzip
