/*
 * Implements a date and time as a tick count from 0001-01-01 plus a kind that says whether it is
 * universal, local or unspecified. Calendar parts are turned into ticks through TryCreate and
 * DaysFromCivil, and read back through Civil and CivilFromDays. Arithmetic works on the ticks
 * alone and keeps the kind, ending at the range limits or returning nothing when the result does
 * not fit. Conversions between universal and local time take their offset from the platform clock,
 * so text with an offset, or text written for a local value, depends on that clock as well.
 */
#include "framework/system/date_time.hpp"

#include "platform/clock.hpp"

#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace System {
namespace {

// Wide enough that adding two 64-bit tick counts, or scaling a 64-bit Unix time to ticks, cannot
// overflow before the range check.
__extension__ typedef __int128 Int128;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDays = 719'162;


// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the very end.
    y -= m <= 2;
    // The -399 makes the division round down for negative years, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * month + 2) / 5 gives the days before a month counted from March: 31 for April, 61 for
    // May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always have 146097 days. For 1970-01-01 the era is 4, yoe 369 and doe 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years; the two must be changed
// together.
constexpr void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096 becomes
    // 145999 and gives year 399; undivided by this correction it would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the year before, so they get the 1 back.
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// The limits are tested before rounding because an out-of-range value has no valid 64-bit result.
// Infinities end at the limits, and a NaN becomes 0 ticks.
int64_t ClampTicks(long double ticks) {
    if (std::isnan(ticks)) return 0;
    if (ticks <= DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks >= DateTime::MaxTicks) return DateTime::MaxTicks;
    return static_cast<int64_t>(std::llroundl(ticks));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly `digits` decimal digits at pos.
bool ReadFixed(std::string_view text, size_t& pos, int digits, int& value) {
    // `pos` moves only on success, but `value` may already be partly overwritten on failure. Signs
    // and spaces are not digits and are refused.
    if (pos + static_cast<size_t>(digits) > text.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[pos + static_cast<size_t>(i)];
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<size_t>(digits);
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Returns 0 for a year or month out of range, which TryCreate uses as its validity test; the check
// also guards the table index.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    int monthDays = DaysInMonth(year, month);
    if (monthDays == 0 || day < 1 || day > monthDays) return std::nullopt;
    // A leap second written as 60 is refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + UnixEpochDays;
    int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Bad parts stop a build with assertions; without them the value becomes MinTicks and keeps
    // the requested kind.
    auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    assert(value && "DateTime components out of range");
    ticks_ = value ? value->ticks_ : MinTicks;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// Relies on the enum counting from Sunday as 0. 1970-01-01 is day 719162, and 719163 % 7 = 4, a
// Thursday.
System::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<System::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y = Year();
    int64_t startOfYear = DaysFromCivil(y, 1, 1) + UnixEpochDays;
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - startOfYear) + 1;
}

// Stops at the nearest limit when the sum leaves the range; TryAdd returns nothing in that case.
DateTime DateTime::AddTicks(int64_t ticks) const {
    Int128 sum = static_cast<Int128>(ticks_) + ticks;
    if (sum < MinTicks) return DateTime(MinTicks, kind_);
    if (sum > MaxTicks) return DateTime(MaxTicks, kind_);
    return DateTime(static_cast<int64_t>(sum), kind_);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
    Int128 sum = static_cast<Int128>(ticks_) + span.Ticks();
    if (sum < MinTicks || sum > MaxTicks) return std::nullopt;
    return DateTime(static_cast<int64_t>(sum), kind_);
}

// Tick counts of present-day dates are near 6.4e17, beyond the 9.0e15 up to which a double holds
// every integer, so the sum is made in long double. Fractions count: 0.5 adds twelve hours.
DateTime DateTime::AddDays(double days) const {
    return DateTime(ClampTicks(static_cast<long double>(ticks_) + static_cast<long double>(days) * TimeSpan::TicksPerDay),
                    kind_);
}

DateTime DateTime::AddHours(double hours) const {
    return DateTime(
        ClampTicks(static_cast<long double>(ticks_) + static_cast<long double>(hours) * TimeSpan::TicksPerHour), kind_);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return DateTime(
        ClampTicks(static_cast<long double>(ticks_) + static_cast<long double>(minutes) * TimeSpan::TicksPerMinute),
        kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(
        ClampTicks(static_cast<long double>(ticks_) + static_cast<long double>(seconds) * TimeSpan::TicksPerSecond),
        kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return DateTime(ClampTicks(static_cast<long double>(ticks_) +
                               static_cast<long double>(milliseconds) * TimeSpan::TicksPerMillisecond),
                    kind_);
}

// The clock is asked at each call and is given no date, so the same offset applies whichever date
// is being converted.
TimeSpan DateTime::LocalUtcOffset() { return TimeSpan(Platform::CurrentClock().LocalOffsetTicks()); }

// An unspecified value is taken as local time here, whereas ToLocalTime takes it as universal. The
// kind therefore decides whether the offset is applied, and a value already universal comes back
// unchanged.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(AddTicks(-LocalUtcOffset().Ticks()).ticks_, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(AddTicks(LocalUtcOffset().Ticks()).ticks_, DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", y, m, d, Hour(), Minute(),
                               Second(), static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    std::string text(buffer, static_cast<size_t>(length));
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        int64_t offsetMinutes = LocalUtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        // The sign is taken first and the minutes made positive, because both / and % keep a
        // minus: -210 would otherwise print a second minus before the 30 instead of "-03:30".
        char sign = offsetMinutes < 0 ? '-' : '+';
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", sign, static_cast<long long>(offsetMinutes / 60),
                      static_cast<long long>(offsetMinutes % 60));
        text += buffer;
    }
    return text;
}

// Reads the layout ToString writes, with the fraction optional and the suffix choosing the kind:
// none gives unspecified, 'Z' universal, an offset local.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadFixed(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadFixed(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, second)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Stops after seven digits, the resolution of a tick. An eighth digit stays unread and
        // fails the suffix check below.
        while (pos < text.size() && IsDigit(text[pos]) && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions to ticks: ".5" reads as 5 and becomes 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    auto value = TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified);
    if (!value) return std::nullopt;
    int64_t ticks = value->ticks_ + fraction;
    if (ticks > MaxTicks) return std::nullopt;

    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    bool negative = text[pos] == '-';
    ++pos;
    int offsetHours, offsetMinutes;
    if (!ReadFixed(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, offsetMinutes) ||
        pos != text.size() || offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    // Local time is ahead of universal time by the offset, so 12:00+02:00 becomes 10:00.
    int64_t utc = ticks - (negative ? -offset : offset);
    if (utc < MinTicks || utc > MaxTicks) return std::nullopt;
    // The result uses this device's offset; the one written in the text is not kept.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Universal ticks are never negative, so division truncates toward negative infinity relative to the epoch.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Both sides are divided before subtracting, so half a second before the epoch gives -1;
    // dividing the difference would give 0.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    // The product is formed in 128 bits, so even extreme inputs reach the range checks intact and
    // end at a limit.
    Int128 ticks = static_cast<Int128>(milliseconds) * TimeSpan::TicksPerMillisecond + UnixEpochTicks;
    if (ticks < MinTicks) return DateTime(MinTicks, DateTimeKind::Utc);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
    return DateTime(static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    Int128 ticks = static_cast<Int128>(seconds) * TimeSpan::TicksPerSecond + UnixEpochTicks;
    if (ticks < MinTicks) return DateTime(MinTicks, DateTimeKind::Utc);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
    return DateTime(static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

}  // namespace System
