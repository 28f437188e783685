/*
 * Exercises DateTime: conversion between calendar parts and ticks, arithmetic, local and universal
 * time, the round-trip text form and Unix time. A tick is 100 ns, counted from the first instant
 * of year 1. Most checks go both ways, building a value from one form and recovering the other.
 * Tests that need local time first set an offset on the fixture's fake clock, so the results don't
 * depend on the machine's time zone. Results beyond the range are clamped by the arithmetic, and
 * refused with an empty optional by the Try functions and Parse.
 */
#include "framework/system/date_time.hpp"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.hpp"

#include <string>
#include <vector>

#include "tests/framework/system_printers.hpp"

using System::DateTime;
using System::DateTimeKind;
using System::DayOfWeek;
using System::TimeSpan;

namespace {

// Each test runs on a fake clock whose local offset it sets.
class DateTimeTest : public ::testing::Test {
protected:
    TestSupport::ScopedFakeClock clock;
};

// Rows are filled by position, so the field order here must match the initialisers below.
struct CalendarCase {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST_F(DateTimeTest, ComponentsMatchTicksAcrossTheCalendar) {
    // The rows sit on the leap rules: 29 February 2000 is day 31 + 29 = 60, while 1 March 1900 is
    // also day 60 because that year has no leap day. The last row is the midnight that opens the
    // final day, one day less one tick before MaxTicks.
    const std::vector<CalendarCase> cases = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 0, 0, 0, 630'874'224'000'000'000, DayOfWeek::Tuesday, 60},
        {2020, 2, 29, 13, 5, 9, 123, 637'185'783'091'230'000, DayOfWeek::Saturday, 60},
        {2021, 12, 31, 23, 59, 59, 999, 637'765'919'999'990'000, DayOfWeek::Friday, 365},
        {2024, 12, 31, 0, 0, 0, 0, 638'712'000'000'000'000, DayOfWeek::Tuesday, 366},
        {1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 0, 0, 0, 0, DateTime::MaxTicks - TimeSpan::TicksPerDay + 1, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::Utc);
        EXPECT_EQ(value.Ticks(), c.ticks);
        // Starts again from the expected ticks alone, so the parts below are derived from them and
        // not carried over from value.
        DateTime back(c.ticks, DateTimeKind::Utc);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(back.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(back.TimeOfDay(), TimeSpan(0, c.hour, c.minute, c.second, c.millisecond));
    }
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // Divisible by 100 but not by 400, so not a leap year; 2000 is divisible by 400 and is one.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month outside 1 to 12 gives 0 days and does not fail.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    // Every day of a leap year round-trips through ticks.
    DateTime day(2024, 1, 1);
    // The step runs after each check, so after 366 passes day stands on the first day of the next
    // year, which the line below confirms.
    for (int i = 0; i < 366; ++i, day = day.AddDays(1)) EXPECT_EQ(day.DayOfYear(), i + 1);
    EXPECT_EQ(day, DateTime(2025, 1, 1));
}

TEST_F(DateTimeTest, TryCreateRefusesInvalidComponents) {
    struct Bad {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row has one part out of range, so no refusal can be put down to another part. The days
    // 29 February and 31 April are refused by the length of their month.
    const std::vector<Bad> bad = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 0, 1, 0, 0, 0, 0}, {2023, 13, 1, 0, 0, 0, 0},
        {2023, 2, 29, 0, 0, 0, 0}, {2023, 4, 31, 0, 0, 0, 0}, {2023, 1, 0, 0, 0, 0, 0}, {2023, 1, 1, 24, 0, 0, 0},
        {2023, 1, 1, 0, 60, 0, 0}, {2023, 1, 1, 0, 0, 60, 0}, {2023, 1, 1, 0, 0, 0, 1000}, {2023, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(testing::Message() << b.y << "-" << b.mo << "-" << b.d << " " << b.h << ":" << b.mi << ":" << b.s
                                        << "." << b.ms);
        EXPECT_FALSE(DateTime::TryCreate(b.y, b.mo, b.d, b.h, b.mi, b.s, b.ms, DateTimeKind::Utc).has_value());
    }
    // The largest valid time of day on a leap day, to show that the limits themselves are
    // accepted.
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Utc).has_value());
}

TEST_F(DateTimeTest, ArithmeticKeepsKindAndSaturates) {
    DateTime start(2020, 2, 28, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1), DateTime(2020, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
    // Half hours count: noon less 12.5 hours is 23:30 on the day before.
    EXPECT_EQ(start.AddHours(-12.5), DateTime(2020, 2, 27, 23, 30, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2020, 2, 28, 13, 30, 0));
    EXPECT_EQ(start.AddSeconds(0.25), start + TimeSpan::FromMilliseconds(250));
    // A millisecond is 10,000 ticks, so 0.1 ms must add 1000; rounding to whole milliseconds would
    // lose it.
    EXPECT_EQ(start.AddMilliseconds(0.1).Ticks(), start.Ticks() + 1000);
    EXPECT_EQ(start.AddTicks(-1).Ticks(), start.Ticks() - 1);
    // 365 days, not 366, because 29 February 2020 lies before the start of this span.
    EXPECT_EQ(DateTime(2021, 3, 1) - DateTime(2020, 3, 1), TimeSpan::FromDays(365));
    EXPECT_EQ(DateTime(2020, 3, 1) - DateTime(2021, 3, 1), TimeSpan::FromDays(-365));
    EXPECT_EQ(DateTime(2020, 3, 1) - TimeSpan::FromDays(1), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // The most extreme negative span must clamp too, and not wrap round to a late date.
    EXPECT_EQ(DateTime::MinValue().Add(TimeSpan::MinValue()), DateTime::MinValue());
    // TryAdd is the form for callers who must notice overflow: one tick past the end gives no
    // value, where Add would return MaxValue.
    EXPECT_FALSE(DateTime::MaxValue().TryAdd(TimeSpan(1)).has_value());
    EXPECT_LT(DateTime::MinValue(), start);
    EXPECT_GT(DateTime::MaxValue(), start);
    // Equality looks at the instant's ticks, not at the kind.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
}

TEST_F(DateTimeTest, UniversalAndLocalUseTheInstalledOffset) {
    clock.SetLocalOffset(TimeSpan::FromHours(2));
    DateTime utc(2020, 6, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Converting a value to the kind it already has leaves the hour alone; the same holds for
    // local on the next line.
    EXPECT_EQ(utc.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(local.ToLocalTime().Hour(), 12);
    // An unspecified reading counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime unspecified(2020, 6, 1, 10, 0, 0);
    // 10:00 taken as local at +02:00 is 08:00 UTC; the next line takes it as UTC and gets 12:00
    // local.
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 8);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 12);
    clock.SetLocalOffset(TimeSpan::FromHours(-5));
    // Five hours before the first instant can't be represented, so the conversion stops at
    // MinValue.
    EXPECT_EQ(DateTime(1, 1, 1, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue());
}

struct RoundTripCase {
    DateTime value;
    const char* text;
};

TEST_F(DateTimeTest, RoundTripTextForm) {
    // -330 minutes is the -05:30 expected in the local row. The parser uses the same offset, so
    // that text comes back to the same local ticks.
    clock.SetLocalOffset(TimeSpan::FromMinutes(-330));
    // The suffix carries the kind: Z for UTC, none for unspecified, an offset for local. That is
    // what lets Parse restore the kind as well as the ticks.
    const std::vector<RoundTripCase> cases = {
        {DateTime(2020, 2, 29, 13, 5, 9, 123, DateTimeKind::Utc), "2020-02-29T13:05:09.1230000Z"},
        {DateTime(1, 1, 1, DateTimeKind::Unspecified), "0001-01-01T00:00:00.0000000"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
        {DateTime(2021, 7, 4, 8, 30, 0, DateTimeKind::Local), "2021-07-04T08:30:00.0000000-05:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks());
        EXPECT_EQ(parsed->Kind(), c.value.Kind());
    }
}

TEST_F(DateTimeTest, ParseConvertsOffsetsAndRejectsMalformedText) {
    clock.SetLocalOffset(TimeSpan::FromHours(1));
    // 10:00 at +03:00 is 07:00 UTC, 08:00 here.
    auto parsed = DateTime::Parse("2020-01-01T10:00:00+03:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->Hour(), 8);
    // Fraction digits count from the left, so .5 is 500 ms and not 5.
    EXPECT_EQ(DateTime::Parse("2020-01-01T10:00:00.5Z")->Millisecond(), 500);
    // A fraction needs one to seven digits, the separator must be T, and offset hours take two
    // digits. The +15:00 offset is too large. Midnight of the first day at +01:00 would be 23:00
    // UTC the day before, which is out of range, so Parse refuses it and does not clamp.
    const std::vector<std::string> bad = {
        "",
        "2020-01-01",
        "2020-13-01T00:00:00Z",
        "2021-02-29T00:00:00Z",
        "2020-01-01T24:00:00Z",
        "2020-01-01T00:00:00.Z",
        "2020-01-01T00:00:00.12345678Z",
        "2020-01-01T00:00:00ZZ",
        "2020-01-01 00:00:00Z",
        "2020-01-01T00:00:00+3:00",
        "2020-01-01T00:00:00+15:00",
        "0001-01-01T00:00:00+01:00",
        "20a0-01-01T00:00:00Z",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text).has_value());
    }
}

TEST_F(DateTimeTest, UnixEpochConversionsRoundDown) {
    EXPECT_EQ(DateTime::UnixEpoch().ToUnixTimeMilliseconds(), 0);
    DateTime beforeEpoch(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    EXPECT_EQ(beforeEpoch.ToUnixTimeMilliseconds(), -500);
    // Half a second before the epoch is -0.5 s and must round down to -1; plain integer division
    // would give 0.
    EXPECT_EQ(beforeEpoch.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400), DateTime(1970, 1, 2, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'582'981'509'123), DateTime(2020, 2, 29, 13, 5, 9, 123));
    // Multiplying this by the 10,000 ticks of a millisecond would overflow 64 bits, so the range
    // has to be handled before the product is used.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue());
    clock.SetLocalOffset(TimeSpan::FromHours(1));
    // 01:00 local at +01:00 is midnight UTC, the epoch itself.
    EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
}

}  // namespace
