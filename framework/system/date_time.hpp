#pragma once
// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01 00:00:00 in the proleptic
// Gregorian calendar, with a kind telling whether the reading is UTC, local or unspecified.
//
// Nothing here reads the wall clock; the platform clock supplies "now". Local time is UTC plus the
// platform clock's local offset (Platform::CurrentClock().LocalOffsetTicks(); tests install a FakeClock).
//
// Comparisons and subtraction look at the ticks only, never at the kind, as a clock reading is
// compared with another of the same kind in practice. Arithmetic that would leave MinValue..MaxValue
// saturates at the bound; TryCreate and TryAdd report instead.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/system/time_span.hpp"

namespace System {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside MinTicks..MaxTicks are clamped to the nearest bound.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    // Components must form a valid date and time (see TryCreate); an invalid set is a programmer
    // error that asserts, and gives MinValue with that kind when asserts are off.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The date of these components, or nothing when they form no valid date and time: year 1..9999,
    // month 1..12, day within the month, hour 0..23, minute and second 0..59, millisecond 0..999.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, DateTimeKind kind);

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    // Days in the month of that year; 0 for a year or month out of range.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    System::DayOfWeek DayOfWeek() const;
    // 1..366
    int DayOfYear() const;
    // Midnight at the start of this day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each keeps the kind; fractional amounts round to the nearest tick; results saturate at the bounds.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    std::optional<DateTime> TryAdd(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const { return Add(-span); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // The offset of local time from UTC; zero until the platform or a test sets it.
    static TimeSpan LocalUtcOffset();
    // A UTC value stays as it is; a local or unspecified one is read as local time.
    DateTime ToUniversalTime() const;
    // A local value stays as it is; a UTC or unspecified one is read as UTC.
    DateTime ToLocalTime() const;

    // The round-trip text "yyyy-MM-ddTHH:mm:ss.fffffffK": K is "Z" for UTC, the local offset
    // ("+02:00") for local and nothing for unspecified.
    std::string ToString() const;
    // Reads the round-trip text (the fraction may have 1 to 7 digits or be left out). "Z" gives a UTC
    // value; an offset gives the same instant as local time; no suffix gives an unspecified value.
    // Nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    // Milliseconds or seconds since 1970-01-01 UTC, rounded toward negative infinity; a local or
    // unspecified value is first read as local time.
    int64_t ToUnixTimeMilliseconds() const;
    int64_t ToUnixTimeSeconds() const;
    // UTC values; saturate at the bounds.
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    static DateTime FromUnixTimeSeconds(int64_t seconds);

private:
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace System
