/*
 * Does the checked and saturating arithmetic on tick counts and converts them to and from text.
 * Sums of components are formed in 128 bits and narrowed once at the end, either clamped by
 * Saturate or rejected with nothing. Floating-point amounts pass through TicksFromDouble, which
 * settles NaN, range and rounding in one place. Parse accepts what ToString writes, including the
 * text of MinValue.
 */
#include "framework/system/time_span.hpp"

#include <cmath>
#include <cstdio>

namespace System {
namespace {

// 128-bit intermediates keep sums of products of 64-bit components exact.
__extension__ typedef __int128 Int128;

constexpr int64_t Saturate(Int128 ticks) {
    if (ticks > INT64_MAX) return INT64_MAX;
    if (ticks < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(ticks);
}

// The NaN test comes first because NaN fails both range comparisons and would reach llround.
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t TicksFromDouble(double ticks) {
    if (std::isnan(ticks)) return 0;
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // INT64_MAX has no exact double and would round up to 2^63, hence the comparison with >=
    // against that power of two.
    if (ticks >= limit) return INT64_MAX;
    if (ticks <= -limit) return INT64_MIN;
    return static_cast<int64_t>(std::llround(ticks));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits decimal digits at pos; false when there are none or too many.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, uint64_t& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // One digit too many fails the whole read instead of stopping there. The cap also keeps
        // value far from overflow, as callers ask for at most 8 digits.
        if (static_cast<int>(pos - start) >= maxDigits) return false;
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(Saturate(static_cast<Int128>(days) * TicksPerDay + static_cast<Int128>(hours) * TicksPerHour +
                      static_cast<Int128>(minutes) * TicksPerMinute +
                      static_cast<Int128>(seconds) * TicksPerSecond +
                      static_cast<Int128>(milliseconds) * TicksPerMillisecond)) {}

std::optional<TimeSpan> TimeSpan::FromComponents(int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                                                 int64_t milliseconds) {
    // Each product is below 2^64 * 2^40 in magnitude, far inside 128 bits.
    Int128 total = static_cast<Int128>(days) * TicksPerDay + static_cast<Int128>(hours) * TicksPerHour +
                     static_cast<Int128>(minutes) * TicksPerMinute +
                     static_cast<Int128>(seconds) * TicksPerSecond +
                     static_cast<Int128>(milliseconds) * TicksPerMillisecond;
    // Only the final total is tested, so large parts may cancel: 20,000,000 days with -480,000,000
    // hours gives zero, though the days alone would not fit.
    if (total > INT64_MAX || total < INT64_MIN) return std::nullopt;
    return TimeSpan(static_cast<int64_t>(total));
}

TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(TicksFromDouble(days * TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(TicksFromDouble(hours * TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(TicksFromDouble(minutes * TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(TicksFromDouble(seconds * TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(TicksFromDouble(milliseconds * TicksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

// Widened before negating, since -INT64_MIN does not fit 64 bits; MinValue becomes MaxValue, and
// negating again does not restore it.
TimeSpan TimeSpan::Negate() const { return TimeSpan(Saturate(-static_cast<Int128>(ticks_))); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(Saturate(static_cast<Int128>(ticks_) + other.ticks_));
}

// Subtracts directly instead of adding the negated span, which would lose a tick for MinValue: -1
// tick minus MinValue is exactly MaxValue.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return TimeSpan(Saturate(static_cast<Int128>(ticks_) - other.ticks_));
}

std::optional<TimeSpan> TimeSpan::TryAdd(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return std::nullopt;
    return TimeSpan(sum);
}

// Goes through double, which holds each tick count exactly only up to 2^53, about 28 years; longer
// spans may lose their lowest ticks even with a factor of 1.
TimeSpan TimeSpan::operator*(double factor) const {
    return TimeSpan(TicksFromDouble(static_cast<double>(ticks_) * factor));
}

// Zero divisors need no branch: 0/0 is NaN, which becomes zero, and other quotients are infinite
// and saturate by sign.
TimeSpan TimeSpan::operator/(double divisor) const {
    return TimeSpan(TicksFromDouble(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude in unsigned arithmetic so MinValue prints correctly.
    uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = magnitude / TicksPerDay;
    uint64_t rest = magnitude % TicksPerDay;
    unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    rest %= TicksPerHour;
    unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute);
    rest %= TicksPerMinute;
    unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond);
    unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    char buffer[64];
    int length = 0;
    // The sign comes from ticks_, as the days may be zero: half a second below zero prints
    // "-00:00:00.5000000".
    if (ticks_ < 0) buffer[length++] = '-';
    if (days != 0) {
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%llu.",
                                static_cast<unsigned long long>(days));
    }
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%02u:%02u:%02u", hours,
                            minutes, seconds);
    if (fraction != 0) {
        std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07u", fraction);
    }
    return buffer;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    // The first number stays undecided until the next character is seen: "5" is five days, "5:00"
    // five hours and "5.01:00" five days and one hour. Eight digits are enough for the largest day
    // count, 10675199.
    uint64_t first = 0;
    if (!ReadNumber(text, pos, 8, first)) return std::nullopt;

    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, 2, hours)) return std::nullopt;
        } else {
            if (first > 99) return std::nullopt;
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, 2, minutes)) return std::nullopt;
        if (pos < text.size()) {
            if (text[pos] != ':') return std::nullopt;
            ++pos;
            if (!ReadNumber(text, pos, 2, seconds)) return std::nullopt;
            if (pos < text.size()) {
                if (text[pos] != '.') return std::nullopt;
                ++pos;
                size_t fractionStart = pos;
                if (!ReadNumber(text, pos, 7, fraction)) return std::nullopt;
                // Scales the digits read to seven places, counting leading zeros through pos: "5"
                // becomes 5,000,000 ticks and "05" becomes 500,000.
                for (size_t digits = pos - fractionStart; digits < 7; ++digits) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
        // Hours do not carry into days, so "24:00" is rejected while "1.00:00" is one day.
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }

    Int128 total = static_cast<Int128>(days) * TicksPerDay + static_cast<Int128>(hours) * TicksPerHour +
                     static_cast<Int128>(minutes) * TicksPerMinute +
                     static_cast<Int128>(seconds) * TicksPerSecond + fraction;
    // The sign is applied before the range test because the magnitude of MinValue, 2^63, fits only
    // as a negative number.
    if (negative) total = -total;
    if (total > INT64_MAX || total < INT64_MIN) return std::nullopt;
    return TimeSpan(static_cast<int64_t>(total));
}

}  // namespace System
