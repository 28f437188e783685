/*
 * Rounds amounts to a grain of about six leading digits, writes Roman numerals and supplies the
 * formatters behind the text forms. Both roundings take one path: the value is scaled down, the
 * scaled part is rounded, then it is multiplied back and clamped into 64 bits. Nothing is kept
 * between calls except the formatter objects, which are built on first use.
 */
#include "framework/format/formatting_extensions.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace HVFramework::Util::BigNumerFormatting {

namespace {

// The largest scale the grain uses. Any value that still has more than six digits at this scale is
// beyond the 64-bit range anyway; without the bound an infinite value would never leave the loop.
constexpr double kMaxMultiplier = 1e18;

// Casting a double outside the 64-bit range is undefined in C++, so the limits are tested before
// the cast. The upper literal becomes 2^63 as a double, hence >= and not >.
std::int64_t SaturatingToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// 2500.5 gives 2500 and 2501.5 gives 2502. The floor lies below negative values too, so -2.5 is
// measured from -3 and gives -2.
double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

const BigNumberFormatter& LongFormattingExtension::_formatter() {
    static const BigNumberFormatter formatter;
    return formatter;
}

const BigNumberFormatter& IntFormattingExtension::_formatter() {
    static const BigNumberFormatter formatter;
    return formatter;
}

void LongFormattingExtension::GetFourToSixDigitsNumber(double value, double& result, double& multiplier) {
    double v = value;
    double m = 1.0;
    auto scaleIsRound = [&] { return m == 1.0 || static_cast<std::int64_t>(m) % 1000 == 0; };
    // 1,234,567 passes 123456.7 × 10 and 12345.67 × 100 before it stops at 1234.567 × 1000.
    // Negative values and NaN fail the first comparison and keep scale 1.
    while ((v > 1000000.0 && m < kMaxMultiplier) || !scaleIsRound()) {
        v /= 10.0;
        m *= 10.0;
    }
    result = v;
    multiplier = m;
}

std::int64_t LongFormattingExtension::CeilingToSix(double value) {
    double v = 0.0;
    double m = 1.0;
    GetFourToSixDigitsNumber(value, v, m);
    return SaturatingToInt64(m * std::ceil(v));
}

std::int64_t LongFormattingExtension::RoundToSix(double value) {
    double v = 0.0;
    double m = 1.0;
    GetFourToSixDigitsNumber(value, v, m);
    if (std::isnan(v) || std::isinf(v)) return SaturatingToInt64(m * v);
    return SaturatingToInt64(m * RoundHalfToEven(v));
}

std::string IntFormattingExtension::ToRoman(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    struct Symbol {
        int value;
        std::string_view text;
    };
    static constexpr Symbol kSymbols[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                          {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                          {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string text;
    // Takes the largest symbol that still fits, so the table must stay in descending order with
    // the pairs in place: 1994 gives M, CM, XC, IV.
    for (const Symbol& symbol : kSymbols) {
        while (number >= symbol.value) {
            text += symbol.text;
            number -= symbol.value;
        }
    }
    return text;
}

}  // namespace HVFramework::Util::BigNumerFormatting
