#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/format/big_number_formatter.hpp"
#include "framework/format/number_format_info.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/system/time_span.hpp"

using HVFramework::Util::NumberFormatInfo;
namespace NumberText = HVFramework::Util::NumberText;
namespace Utils = HVFramework::Util::Utils;

namespace {

// Puts a device number format in place for one test and restores the previous one after it.
class ScopedNumberFormat {
public:
    ScopedNumberFormat(std::string group, std::string decimal) : saved_(NumberFormatInfo::CurrentInfo()) {
        NumberFormatInfo info;
        info.NumberGroupSeparator = std::move(group);
        info.NumberDecimalSeparator = std::move(decimal);
        NumberFormatInfo::SetCurrentInfo(info);
    }
    ~ScopedNumberFormat() { NumberFormatInfo::SetCurrentInfo(saved_); }

private:
    NumberFormatInfo saved_;
};

}  // namespace

TEST(FormatNumberText, FixedRoundsExactHalvesAwayFromZeroAndGroupsOnRequest) {
    struct Case {
        double value;
        int decimals;
        bool grouped;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.0, 0, true, "0"},
        {2.5, 0, true, "3"},
        {-2.5, 0, true, "-3"},
        {3.5, 0, true, "4"},
        {2.4999, 0, true, "2"},
        {0.125, 2, false, "0.13"},  // a binary tie is rounded up, not to even
        {0.375, 2, false, "0.38"},
        {0.05, 1, false, "0.1"},  // 0.05 is just above the tie in binary
        {-0.4, 0, true, "0"},    // no minus sign on a zero
        {9.995, 2, false, "9.99"},  // just below the tie in binary
        {9.5, 0, true, "10"},
        {999999.5, 0, true, "1,000,000"},
        {1234567.891, 2, true, "1,234,567.89"},
        {1234567.891, 2, false, "1234567.89"},
        {-1234.5, 0, true, "-1,235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Fixed(c.value, c.decimals, c.grouped), c.text) << c.value << " / " << c.decimals;
}

TEST(FormatTimer, MinutesAndSecondsTruncatedTowardZero) {
    struct Case {
        float time;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.0f, "0"},       {0.9f, "0"},       {59.9f, "59"},     {60.0f, "1:00"},
        {125.5f, "2:05"},  {599.0f, "9:59"},  {3599.9f, "59:59"}, {3600.0f, "60:00"},
        {-5.5f, "-5"},     {-90.0f, "-30"},  {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ConvertToTimer(c.time), c.text) << c.time;
}

TEST(FormatBytes, UnitChosenByTheTotalAlone) {
    struct Case {
        std::int64_t available;
        std::int64_t total;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 0, "0 / 0 B"},
        {256, 511, "256 / 511 B"},
        {5000, 511, "5000 / 511 B"},
        {511, 512, "0.50 / 0.5 KB"},
        {128, 1024, "0.13 / 1.0 KB"},
        {1536, 2048, "1.50 / 2.0 KB"},
        {524287, 524287, "512.00 / 512.0 KB"},
        {524288, 524288, "0.50 / 0.5 MB"},
        {1572863, 10485760, "1.50 / 10.0 MB"},  // whole kilobytes first: 1535 / 1024
        {536870911, 536870911, "512.00 / 512.0 MB"},
        {536870912, 536870912, "0.50 / 0.50 GB"},
        {1610612736, 4294967296, "1.50 / 4.00 GB"},
        {-1, 10, ""},
        {10, -1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatBytes(c.available, c.total), c.text) << c.available << " / " << c.total;
}

TEST(FormatNumberText, TheDeviceFormatSuppliesTheSeparators) {
    ScopedNumberFormat german(".", ",");
    HVFramework::Util::BigNumerFormatting::BigNumberFormatter formatter;
    EXPECT_EQ(formatter.Format(std::int64_t{1234567}), "1.235K");
    EXPECT_EQ(formatter.Format(std::int32_t{-5000000}), "-5.000.000");
    EXPECT_EQ(Utils::FormatBytes(1536, 2048), "1,50 / 2,0 KB");
    EXPECT_EQ(Utils::FormatBytes(1234567, 1234567), "1,18 / 1,2 MB");
}

TEST(FormatTimeSpan, CountdownRoundsUpToTheSecondAndLeavesOutZeroParts) {
    using System::TimeSpan;
    struct Case {
        TimeSpan time;
        std::string text;
    };
    const std::vector<Case> cases = {
        {TimeSpan::Zero(), "0 s"},
        {TimeSpan::FromMilliseconds(1), "1 s"},
        {TimeSpan::FromSeconds(4.2), "5 s"},
        {TimeSpan::FromSeconds(59), "59 s"},
        {TimeSpan::FromSeconds(59.5), "1 :  00 "},
        {TimeSpan(0, 2, 0), "2 :  00 "},
        {TimeSpan(0, 3, 7), "3 : 7 "},
        {TimeSpan(0, 59, 59), "59 : 59 "},
        {TimeSpan(0, 59, 59) + TimeSpan::FromMilliseconds(500), "1 : "},
        {TimeSpan(1, 0, 5), "1 : 5s"},
        {TimeSpan(1, 2, 0), "1 : 2 : "},
        {TimeSpan(1, 2, 3), "1 : 2 : 3s"},
        {TimeSpan(23, 59, 59), "23 : 59 : 59s"},
        {TimeSpan(1, 0, 0, 0), "1 : "},
        {TimeSpan(1, 0, 0, 1), "1 : 1s"},
        {TimeSpan(2, 3, 0, 0), "2 : 3 : "},
        {TimeSpan(3, 4, 5, 6), "3 : 4 : 5 : 6s"},
        {TimeSpan(0, 0, -5), "-4 s"},
        {TimeSpan::MaxValue(), "10675199 : 2 : 48 : 5s"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatTimeSpan(c.time), c.text) << c.time.ToString();
}
