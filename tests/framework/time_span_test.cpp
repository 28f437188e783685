/*
 * Checks a time span that counts ticks of 100 nanoseconds, 10,000 to the millisecond: its parts,
 * totals, factories, arithmetic and text form. Constructors, factories and operators stop at the
 * smallest or largest span on overflow, while FromComponents, TryAdd and Parse answer with an
 * empty optional. The tables pair a span with its expected parts or text, and the text table is
 * run in both directions.
 */
#include "framework/system/time_span.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/framework/system_printers.hpp"

using System::TimeSpan;

namespace {

struct ComponentCase {
    const char* name;
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
};

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    // Parts are cut toward zero and share the span's sign: -1.5 days is -1 day and -12 hours, and
    // a single negative tick shows zero everywhere. The 8000 ticks added in the second row are 0.8
    // ms, which the milliseconds drop. Arguments are summed before they are split, so 1 day and
    // -25 hours make -1 hour.
    const std::vector<ComponentCase> cases = {
        {"zero", TimeSpan::Zero(), 0, 0, 0, 0, 0},
        {"1d 2h 3m 4.5678s", TimeSpan(1, 2, 3, 4, 567) + TimeSpan(8000), 1, 2, 3, 4, 567},
        {"minus 90 minutes", TimeSpan::FromMinutes(-90), 0, -1, -30, 0, 0},
        {"minus 1 tick", TimeSpan(-1), 0, 0, 0, 0, 0},
        {"minus 1.5 days", TimeSpan::FromDays(-1.5), -1, -12, 0, 0, 0},
        {"minus 1ms", TimeSpan::FromMilliseconds(-1), 0, 0, 0, 0, -1},
        {"overflowing minutes add up", TimeSpan(0, 0, 90, 0, 0), 0, 1, 30, 0, 0},
        {"mixed signs add up", TimeSpan(1, -25, 0, 0, 0), 0, -1, 0, 0, 0},
        {"max", TimeSpan::MaxValue(), 10675199, 2, 48, 5, 477},
        {"min", TimeSpan::MinValue(), -10675199, -2, -48, -5, -477},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsAreFractionalAndSigned) {
    TimeSpan span = TimeSpan::FromHours(-36);
    // A total expresses the whole span in one unit, here -36 / 24, unlike Days(), which would give
    // -1.
    EXPECT_DOUBLE_EQ(span.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -129600.0);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), -129600000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(15000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, FactoriesRoundToTheNearestTickAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // 0.00005 ms is 0.5 tick and becomes 1; the -0.4 tick on the next line becomes 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // half a tick rounds away from zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    // NaN has no nearest tick and gives zero instead of a limit.
    EXPECT_EQ(TimeSpan::FromHours(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), TimeSpan::MaxValue());
    // The same excess of days that the constructor above caps is reported here as no value.
    EXPECT_FALSE(TimeSpan::FromComponents(INT32_MAX, 0, 0, 0, 0).has_value());
    EXPECT_EQ(TimeSpan::FromComponents(0, 0, 90, 0, 0), TimeSpan::FromMinutes(90));
}

TEST(TimeSpan, ArithmeticNegationAndComparison) {
    TimeSpan a = TimeSpan::FromMinutes(90);
    TimeSpan b = TimeSpan::FromHours(2);
    EXPECT_EQ(a - b, TimeSpan::FromMinutes(-30));
    EXPECT_EQ(-(a - b), TimeSpan::FromMinutes(30));
    EXPECT_EQ((a - b).Duration(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(a * 2.0, TimeSpan::FromHours(3));
    EXPECT_EQ(b / 4.0, TimeSpan::FromMinutes(30));
    EXPECT_DOUBLE_EQ(b / a, 4.0 / 3.0);
    EXPECT_LT(a, b);
    EXPECT_GT(TimeSpan::Zero(), TimeSpan(-1));
    // The smallest span is one tick further from zero than the largest, so its exact negation does
    // not fit and is capped.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_FALSE(TimeSpan::MaxValue().TryAdd(TimeSpan(1)).has_value());
    EXPECT_EQ(TimeSpan(5).TryAdd(TimeSpan(-7)), TimeSpan(-2));
}

struct TextCase {
    TimeSpan span;
    const char* text;
};

// Days appear only when they are not zero, and so does the fraction, then with all seven digits.
// One minus sign in front covers the whole text.
TEST(TimeSpan, ConstantTextFormRoundTrips) {
    const std::vector<TextCase> cases = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 567), "1.02:03:04.5670000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan::FromMinutes(-90), "-01:30:00"},
        {TimeSpan::FromDays(-3), "-3.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span);
    }
}

TEST(TimeSpan, ParseAcceptsShortFormsAndRejectsMalformedText) {
    EXPECT_EQ(TimeSpan::Parse("  12:30 "), TimeSpan(12, 30, 0));
    // A lone number means days, whereas two fields joined by a colon are hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    EXPECT_EQ(TimeSpan::Parse("-0:00:01.5"), TimeSpan::FromMilliseconds(-1500));
    EXPECT_EQ(TimeSpan::Parse("1.2:3"), TimeSpan(1, 2, 3, 0, 0));
    // Hours end at 23, minutes and seconds at 59, and a fraction has at most seven digits. Days
    // with hours but no minutes ("1.02"), a plus sign and inner blanks are refused, as are
    // 10675200 days, one more than the largest span holds.
    const std::vector<std::string> bad = {
        "",        "-",          "24:00:00", "00:60:00",  "00:00:60",          "1.",    "1:",
        "1:2:3:4", "00:00:00.",  "a",        "00:00:00.12345678", "10675200.00:00:00", "--1", "1 2",
        "1.02",    "+01:00:00",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimeSpan::Parse(text).has_value());
    }
    // One tick past the largest span. With a minus sign the same digits are the smallest span and
    // do parse.
    EXPECT_FALSE(TimeSpan::Parse("10675199.02:48:05.4775808").has_value());
}

}  // namespace
