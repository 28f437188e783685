#pragma once
// A signed length of time counted in 100-nanosecond ticks, the unit of every date and duration in the
// framework. Arithmetic saturates at MinValue/MaxValue instead of overflowing, so a corrupt or absurd
// input can never produce undefined behaviour; callers that must detect overflow use the Try forms.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace System {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Components may be out of their usual range and of mixed signs: they simply add up. A total
    // beyond the representable range saturates (see FromComponents for a checked form).
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The span of these components, or nothing when the total does not fit.
    static std::optional<TimeSpan> FromComponents(int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                                                  int64_t milliseconds);

    // Fractional amounts are rounded to the nearest tick; NaN gives Zero, values beyond the range saturate.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Whole components; each carries the span's sign (hours -23..23, minutes and seconds -59..59,
    // milliseconds -999..999).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The absolute length (MinValue saturates to MaxValue).
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    std::optional<TimeSpan> TryAdd(TimeSpan other) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    // Scaling rounds to the nearest tick and saturates; dividing by zero gives Zero for 0/0, else saturates.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const { return static_cast<double>(ticks_) / static_cast<double>(other.ticks_); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant text form "[-][d.]hh:mm:ss[.fffffff]"; the fraction appears only when nonzero.
    std::string ToString() const;
    // Reads "[ws][-]{ d | [d.]hh:mm[:ss[.f{1,7}]] }[ws]" (hours 0..23, minutes and seconds 0..59);
    // nothing for any other text or an out-of-range total.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

inline TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }

}  // namespace System
