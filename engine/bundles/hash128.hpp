#pragma once
// A 128-bit content hash, written as 32 hexadecimal digits (the form bundle manifests carry).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    // The hash of 32 hex digits (either case); nullopt for any other text. An empty text is not a hash.
    static std::optional<Hash128> Parse(std::string_view text);
    // 32 lower-case hex digits.
    std::string ToString() const;
    // False for the all-zero hash (what an absent hash reads as).
    bool isValid() const;

    bool operator==(const Hash128&) const = default;
};

}  // namespace Engine
