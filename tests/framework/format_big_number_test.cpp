/*
 * Exercises the number texts: grouped digits with a suffix for large values, six-digit rounding,
 * and Roman numerals. The formatter and its extension wrappers are run over the same tables, so
 * the entry points must agree. The long form rounds to the nearest shown unit while the int form
 * cuts off, and one test sets the two side by side. CeilingToSix and RoundToSix are checked along
 * with the scaling function that yields a mantissa and multiplier.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/format/big_number_formatter.hpp"
#include "framework/format/formatting_extensions.hpp"
#include "framework/format/utils_text_forms.hpp"

using HVFramework::Util::BigNumerFormatting::BigNumberFormatter;
using HVFramework::Util::BigNumerFormatting::IntFormattingExtension;
using HVFramework::Util::BigNumerFormatting::LongFormattingExtension;

namespace {

struct LongCase {
    std::int64_t value;
    std::string text;
};

struct IntCase {
    std::int32_t value;
    std::string text;
};

}  // namespace

TEST(FormatBigNumber, LongValuesKeepSixDigitsThenRoundToTheNextSuffix) {
    // The suffix is chosen before rounding. 1234567 is 1234.567 thousands and shows as 1,235K;
    // 999999600 is 999999.6 thousands, so it stays with K and rounds up to 1,000,000K. The
    // smallest 64-bit value has no positive counterpart in its type, so it can't be printed by
    // negating it first.
    const std::vector<LongCase> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {999999, "999,999"},
        {1000000, "1,000K"},
        {1000500, "1,001K"},  // 1000.5: halves away from zero
        {1234567, "1,235K"},
        {2500500, "2,501K"},
        {999999499, "999,999K"},
        {999999600, "1,000,000K"},  // rounds up to seven digits just below a step
        {1000000000, "1,000M"},
        {12345678901, "12,346M"},
        {999999999999, "1,000,000M"},
        {1000000000000000000, "1,000Qa"},
        {std::numeric_limits<std::int64_t>::max(), "9,223Qa"},
        {-1, "-1"},
        {-999999, "-999,999"},
        {-5000000, "-5,000,000"},  // negatives are never shortened
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    BigNumberFormatter formatter;
    for (const auto& c : cases) {
        // The value is a 64-bit integer here, which selects the rounding overload of Format.
        EXPECT_EQ(formatter.Format(c.value), c.text) << c.value;
        EXPECT_EQ(LongFormattingExtension::FormattedString(c.value), c.text) << c.value;
        EXPECT_EQ(HVFramework::Util::Utils::FormattedString(c.value), c.text) << c.value;
    }
}

TEST(FormatBigNumber, IntValuesTruncateTheShownDigits) {
    // Digits below the shown unit are dropped: 1000999 stays 1,000K and 999999999 stays 999,999K.
    // Negative values keep all their digits, as in the long form.
    const std::vector<IntCase> cases = {
        {0, "0"},
        {999999, "999,999"},
        {1000000, "1,000K"},
        {1000999, "1,000K"},
        {1234567, "1,234K"},
        {999999999, "999,999K"},
        {1000000000, "1,000M"},
        {std::numeric_limits<std::int32_t>::max(), "2,147M"},
        {-5000000, "-5,000,000"},
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
    };
    BigNumberFormatter formatter;
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.Format(c.value), c.text) << c.value;
        EXPECT_EQ(IntFormattingExtension::FormattedString(c.value), c.text) << c.value;
    }
}

TEST(FormatBigNumber, IntAndLongFormsDifferOnlyWhereRoundingMeetsTruncation) {
    struct Case {
        std::int32_t value;
        std::string asInt;
        std::string asLong;
    };
    // The forms part only when the dropped remainder is at least half a unit: 1234.567 does so,
    // 2147.48 does not.
    const std::vector<Case> cases = {
        {999999, "999,999", "999,999"},
        {1000000, "1,000K", "1,000K"},
        {1234567, "1,234K", "1,235K"},
        {999999999, "999,999K", "1,000,000K"},
        {2147483647, "2,147M", "2,147M"},
    };
    BigNumberFormatter formatter;
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.Format(c.value), c.asInt) << c.value;
        // The cast picks the 64-bit overload; without it both lines would test the int form.
        EXPECT_EQ(formatter.Format(static_cast<std::int64_t>(c.value)), c.asLong) << c.value;
    }
}

TEST(FormatBigNumber, SixDigitGrainRoundsUpOrToEvenAtTheScaleOfTheValue) {
    struct Case {
        double value;
        std::int64_t ceiling;
        std::int64_t rounded;
    };
    // Values up to 1,000,000 are taken to whole numbers; larger ones are scaled first, rounded,
    // then scaled back. So 1234567890 becomes 123456.789 at a scale of 10,000, then 123457, then
    // 1234570000. RoundToSix sends halves to even, unlike Format. Infinities and 1e30 stop at the
    // 64-bit limits, and NaN gives 0.
    const std::vector<Case> cases = {
        {0.0, 0, 0},
        {0.5, 1, 0},
        {1.5, 2, 2},
        {2.5, 3, 2},
        {-1.5, -1, -2},
        {999999.2, 1000000, 999999},
        {1000000.0, 1000000, 1000000},
        {1000000.5, 1001000, 1000000},  // scaled to 1000.0005 × 1000
        {1000001.0, 1001000, 1000000},
        {1234567.0, 1235000, 1235000},
        {2500500.0, 2501000, 2500000},  // 2500.5 rounds to the even 2500
        {2501500.0, 2502000, 2502000},
        {1234567890.0, 1234570000, 1234570000},  // ten steps of ten: six digits kept at a scale of 10,000
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::int64_t>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::min(),
         std::numeric_limits<std::int64_t>::min()},
        {1e30, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LongFormattingExtension::CeilingToSix(c.value), c.ceiling) << c.value;
        EXPECT_EQ(LongFormattingExtension::RoundToSix(c.value), c.rounded) << c.value;
    }
}

TEST(FormatBigNumber, FourToSixDigitsGivesTheUnroundedMantissaAndItsScale) {
    struct Case {
        double value;
        double mantissa;
        double multiplier;
    };
    // Scaling starts only above 1,000,000, so that value itself keeps a multiplier of 1, as does
    // any negative. The first scale is 1000; 1234567890 would still be over a million there, so it
    // goes on to 10000.
    const std::vector<Case> cases = {
        {999999.2, 999999.2, 1},
        {1000000.0, 1000000.0, 1},
        {1234567.0, 1234.567, 1000},
        {2500500.0, 2500.5, 1000},
        {987654321.0, 987654.321, 1000},
        {1234567890.0, 123456.789, 10000},
        {-5000000.0, -5000000.0, 1},
    };
    for (const auto& c : cases) {
        // Starts at -1, which no row expects, so an output left unwritten would show up.
        double mantissa = -1;
        double multiplier = -1;
        LongFormattingExtension::GetFourToSixDigitsNumber(c.value, mantissa, multiplier);
        // Allows a few units in the last place because the mantissa comes from a division; the
        // multiplier is a whole number and is compared exactly.
        EXPECT_DOUBLE_EQ(mantissa, c.mantissa) << c.value;
        EXPECT_EQ(multiplier, c.multiplier) << c.value;
    }
}

TEST(FormatRoman, GreedyFormWithSubtractivePairs) {
    struct Case {
        int number;
        std::string text;
    };
    // Built from the largest piece down: 1994 is M, CM, XC, IV for 1000, 900, 90 and 4. Zero has
    // no pieces and gives an empty text.
    const std::vector<Case> cases = {
        {0, ""},       {1, "I"},     {3, "III"},      {4, "IV"},       {5, "V"},
        {9, "IX"},     {14, "XIV"},  {40, "XL"},      {49, "XLIX"},    {90, "XC"},
        {400, "CD"},   {900, "CM"},  {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntFormattingExtension::ToRoman(c.number), c.text) << c.number;
}

TEST(FormatRoman, NumbersOutsideZeroTo3999AreRefused) {
    // The nearest values outside the range on both sides, then the extremes of int.
    for (int number : {-1, 4000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        try {
            IntFormattingExtension::ToRoman(number);
            // Reached only if nothing was thrown. An exception of another type would pass the
            // catch below and fail the test as well.
            ADD_FAILURE() << "no error for " << number;
        } catch (const std::out_of_range& error) {
            // Compares the whole message, so its spelling is part of what the code must keep.
            EXPECT_STREQ(error.what(), "insert value betwheen 1 and 3999");
        }
    }
}
