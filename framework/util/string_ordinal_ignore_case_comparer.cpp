/*
 * Compares and hashes texts with ASCII letters folded to upper case. Equals and GetHashCode share
 * the Upper helper, which keeps them in agreement: a change to the folding must reach both.
 */
#include "framework/util/string_ordinal_ignore_case_comparer.hpp"

#include <cstdint>

namespace HVFramework::Utilities {

namespace {

// Working on unsigned values leaves bytes of 0x80 and above unchanged, so multi-byte UTF-8 text is
// not altered.
unsigned char Upper(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

}  // namespace

const StringOrdinalIgnoreCaseComparer& StringOrdinalIgnoreCaseComparer::Default() {
    static const StringOrdinalIgnoreCaseComparer instance;
    return instance;
}

bool StringOrdinalIgnoreCaseComparer::Equals(std::string_view x, std::string_view y) const {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Upper(x[i]) != Upper(y[i])) return false;
    return true;
}

std::size_t StringOrdinalIgnoreCaseComparer::GetHashCode(std::string_view obj) const {
    // 64-bit FNV-1a over the folded bytes.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : obj) {
        // Folding before mixing gives "Ab" and "aB" the same hash.
        hash ^= Upper(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace HVFramework::Utilities
