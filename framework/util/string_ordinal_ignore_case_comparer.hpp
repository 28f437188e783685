#pragma once
// Equality of texts ignoring case, byte by byte with no culture rules, and a hash that agrees with
// it. Usable as both the hash and the key-equality of an unordered container. Only ASCII letters
// are folded; other characters must match exactly.
#include <cstddef>
#include <string_view>

namespace HVFramework::Utilities {

class StringOrdinalIgnoreCaseComparer {
public:
    using is_transparent = void;

    static const StringOrdinalIgnoreCaseComparer& Default();

    bool Equals(std::string_view x, std::string_view y) const;
    std::size_t GetHashCode(std::string_view obj) const;

    bool operator()(std::string_view x, std::string_view y) const { return Equals(x, y); }
    std::size_t operator()(std::string_view obj) const { return GetHashCode(obj); }
};

}  // namespace HVFramework::Utilities
