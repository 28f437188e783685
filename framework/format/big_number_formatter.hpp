#pragma once
// The one text form of every amount the player sees: full digits with thousands grouping up to six
// digits, then a suffix for thousands, millions and so on ("1,235K", "12,346M").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace HVFramework::Util::BigNumerFormatting {

class BigNumberFormatter {
public:
    // Suffix by number of thousands steps taken.
    static constexpr std::array<std::string_view, 8> Suffixes{"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};

    // 64-bit amounts: divided in double precision, the shown digits rounded (halves away from zero).
    // 999,999 -> "999,999"; 1,000,000 -> "1,000K"; 1,234,567 -> "1,235K". Negative values are never
    // shortened.
    std::string Format(std::int64_t value) const;

    // 32-bit amounts: divided as integers, so the shown digits are truncated: 1,234,567 -> "1,234K".
    std::string Format(std::int32_t value) const;
};

}  // namespace HVFramework::Util::BigNumerFormatting
