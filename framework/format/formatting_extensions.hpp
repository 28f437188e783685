#pragma once
// Shared entry points of the big-number text form, the six-digit grain that prices and scaled
// rewards are rounded to before they are stored or shown, and Roman numerals.
#include <cstdint>
#include <string>

#include "framework/format/big_number_formatter.hpp"

namespace HVFramework::Util::BigNumerFormatting {

class LongFormattingExtension {
public:
    static std::string FormattedString(std::int64_t value) { return _formatter().Format(value); }

    // Scales the value down by repeated division by ten until at most six digits stand before the
    // scale and the scale is 1 or a multiple of 1000: 1,234,567 -> 1234.567 × 1000. No rounding.
    static void GetFourToSixDigitsNumber(double value, double& result, double& multiplier);

    // The value rounded up to the six-digit grain: 1,234,567 -> 1,235,000; 999,999.2 -> 1,000,000.
    // Results beyond the 64-bit range saturate and NaN gives 0.
    static std::int64_t CeilingToSix(double value);

    // The value rounded to the nearest on the six-digit grain, exact halves to the even neighbour:
    // 2,500,500 -> 2,500,000. Out-of-range results saturate as for CeilingToSix.
    static std::int64_t RoundToSix(double value);

private:
    static const BigNumberFormatter& _formatter();
};

class IntFormattingExtension {
public:
    static std::string FormattedString(std::int32_t value) { return _formatter().Format(value); }

    // Standard Roman numeral with the subtractive pairs; 0 gives "". Throws std::out_of_range
    // (message "insert value betwheen 1 and 3999") below 0 or above 3999.
    static std::string ToRoman(int number);

private:
    static const BigNumberFormatter& _formatter();
};

}  // namespace HVFramework::Util::BigNumerFormatting
