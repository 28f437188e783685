/*
 * Pins down the text TimeUtils makes from time spans and the dates it reads from text. Most tests
 * are tables of an input and its exact result, run in a loop that prints the input when a row
 * fails. The formatters depend on the localized unit abbreviations, and the date fallback depends
 * on the current time, so the fixture brings up the engine and a fake clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/localization.hpp"
#include "game/state/timed/time_utils.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

namespace {

// The shipped English abbreviations: s, m, h and d.
class TimeUtilsTest : public TestSupport::EngineTest {
protected:
    TestSupport::ScopedFakeClock clock;
};

TEST_F(TimeUtilsTest, TheShortTextShowsTheLargestUnitAndTheNextOneWhenNotZero) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "0s"},          {4.2, "5s"},         {59.5, "1m"},        {61, "1m 1s"},       {3'600, "1h"},
        {3'659, "1h"},      {3'660, "1h 1m"},    {90'000, "1d 1h"},   {86'400, "1d"},      {86'399.5, "1d"},
        {172'799, "1d 23h"}, {-5, "-4s"},        {-0.5, "0s"},        {-3'600, "-59s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtils::FormatTimeSpanShorter(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds << " s";
}

// The choice between the two forms is made after rounding up, so 86,399.5 seconds already shows 1d
// while 86,399 still shows 23:59:59. For a negative span the sign appears on each nonzero unit:
// -7,300 becomes -7,299 after rounding, which is -2 hours, -1 minute and -39 seconds.
TEST_F(TimeUtilsTest, TheClockTextHasTwoDigitsEachUnderADayAndTheShortTextFromADayOn) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {3'661, "01:01:01"}, {0, "00:00:00"},   {0.5, "00:00:01"}, {86'400, "1d"},       {5'400, "01:30:00"},
        {86'399, "23:59:59"}, {86'399.5, "1d"}, {90'000, "1d 1h"}, {-5, "00:00:-04"}, {-7'300, "-02:-01:-39"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtils::FormatTimeSpan2(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds << " s";
}

// Unlike the span texts, the timer drops the fraction: 59.9 shows 59. Minutes are not carried into
// hours, so 3,600 shows 60:00. Without positive minutes only the seconds remainder is shown, so
// -65 gives -5.
TEST_F(TimeUtilsTest, TheTimerShowsMinutesAndTwoDigitSecondsOrPlainSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{125.7f, "2:05"}, {59.9f, "59"}, {60, "1:00"}, {0, "0"}, {3'599, "59:59"},
                          {3'600, "60:00"}, {-5, "-5"},   {-65, "-5"}};
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::ConvertToTimer(c.seconds), c.text) << c.seconds << " s";
}

TEST_F(TimeUtilsTest, TheUnitsAreTheLocalizedAbbreviations) {
    // The space belongs to the localized text, because the formatter puts the abbreviation
    // straight after the number.
    Engine::Localization::Set(TimeUtils::DaysKey, " Tg.");
    Engine::Localization::Set(TimeUtils::HoursKey, " Std.");
    EXPECT_EQ(TimeUtils::FormatTimeSpanShorter(TimeSpan(1, 2, 0, 0)), "1 Tg. 2 Std.");
    EXPECT_EQ(TimeUtils::FormatTimeSpan2(TimeSpan(2, 0, 0, 0)), "2 Tg.");
}

// Slash dates are read month first, so 3/1/2019 is 1 March. Surrounding white space is ignored,
// 12:00 am is midnight, and an hour such as 13 is accepted when no AM or PM follows.
TEST_F(TimeUtilsTest, DatesReadAsIsoFirstThenInTheDeviceCulture) {
    const DateTime noon(2019, 3, 1, 12, 0, 0);
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2019-03-01 12:00:00", noon},
        {"  2019-03-01T12:00:00\n", noon},
        {"2019-03-01 12:00", noon},
        {"2019-03-01", DateTime(2019, 3, 1)},
        {"2019-03-01T12:00:00.5", DateTime(2019, 3, 1, 12, 0, 0, 500)},
        {"2019-03-01T12:00:00Z", DateTime(2019, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
        {"2019-03-01T14:00:00+02:00", DateTime(2019, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
        {"3/1/2019 12:00:00 PM", noon},
        {"03/01/2019 12:00 am", DateTime(2019, 3, 1)},
        {"3/1/2019 1:05:09 PM", DateTime(2019, 3, 1, 13, 5, 9)},
        {"3/1/2019 13:05", DateTime(2019, 3, 1, 13, 5, 0)},
        {"3/1/2019", DateTime(2019, 3, 1)},
        {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
        // One-digit fields, as the tournament's built-in start date is written.
        {"2018-09-3 00:00:00", DateTime(2018, 9, 3)},
        {"2018-9-3", DateTime(2018, 9, 3)},
        {"2019-3-1 9:5:7", DateTime(2019, 3, 1, 9, 5, 7)},
        {"2019-3-1T12:00Z", DateTime(2019, 3, 1, 12, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        DateTime read = TimeUtils::DateTimeParse(c.text);
        // The offset form is the same instant as local time (the fake clock is in UTC).
        EXPECT_EQ(read, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(TimeUtilsTest, AnUnreadableOrAbsentDateIsFarInTheFutureWithAWarning) {
    const DateTime now(2024, 6, 30, 8, 15, 0, DateTimeKind::Utc);
    clock.clock().SetUtcNowTicks(now.Ticks());
    // 100,000 hours is 4,166 days and 16 hours, counted from the fake time set above.
    const DateTime fallBack = now + TimeSpan::FromHours(100'000);
    struct Case {
        // Absent and empty text are separate inputs: the warning names the first as absent and
        // quotes the second as "".
        std::optional<std::string_view> text;
        const char* warning;
    };
    // Each row breaks one rule: a day that the month lacks, an hour past 23, text after the time,
    // month 13, an hour of 13 with PM, a five-digit year, a three-digit day, or a field left
    // empty.
    const Case cases[] = {
        {"", R"(the date "" cannot be read)"},
        {std::nullopt, "the date absent cannot be read"},
        {"soon", R"(the date "soon" cannot be read)"},
        {"2019-02-30 12:00:00", R"(the date "2019-02-30 12:00:00" cannot be read)"},
        {"2019-03-01 25:00:00", R"(the date "2019-03-01 25:00:00" cannot be read)"},
        {"2019-03-01 12:00:00 trailing", R"(the date "2019-03-01 12:00:00 trailing" cannot be read)"},
        {"13/1/2019", R"(the date "13/1/2019" cannot be read)"},
        {"3/1/2019 13:00 PM", R"(the date "3/1/2019 13:00 PM" cannot be read)"},
        {"3/1/19999", R"(the date "3/1/19999" cannot be read)"},
        {"2018-09-311 00:00:00", R"(the date "2018-09-311 00:00:00" cannot be read)"},
        {"2018-9-", R"(the date "2018-9-" cannot be read)"},
        {"2018-09-3 0:", R"(the date "2018-09-3 0:" cannot be read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        TestSupport::ExpectWarning(c.warning);
        DateTime read = TimeUtils::DateTimeParse(c.text);
        EXPECT_EQ(read, fallBack);
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    }
}

}  // namespace
