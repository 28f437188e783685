#pragma once
// The wall clock. Game and framework code read the date and time only through CurrentClock(), so tests
// replace it with a FakeClock and never wait for real time.
//
// Times are ticks: 100-nanosecond units since 0001-01-01T00:00:00 UTC (the proleptic Gregorian calendar),
// the base of the date-time values the framework works with.
#include <atomic>
#include <cstdint>
#include <memory>

namespace Platform {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
// 1970-01-01T00:00:00 UTC.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    // The current time in UTC.
    virtual std::int64_t UtcNowTicks() const = 0;
    // Local time minus UTC at the current moment (daylight saving included); 0 for a clock in UTC.
    virtual std::int64_t LocalOffsetTicks() const = 0;
    std::int64_t LocalNowTicks() const { return UtcNowTicks() + LocalOffsetTicks(); }
};

// The device's real clock and time zone.
class SystemClock final : public Clock {
public:
    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks() const override;
};

// A clock that moves only when told. Safe to read from worker threads while the main thread moves it.
class FakeClock final : public Clock {
public:
    // 2020-01-01T00:00:00 UTC.
    static constexpr std::int64_t kDefaultUtcTicks = 637'134'336'000'000'000;

    explicit FakeClock(std::int64_t utcTicks = kDefaultUtcTicks, std::int64_t localOffsetTicks = 0)
        : utcTicks_(utcTicks), localOffsetTicks_(localOffsetTicks) {}

    std::int64_t UtcNowTicks() const override { return utcTicks_.load(); }
    std::int64_t LocalOffsetTicks() const override { return localOffsetTicks_.load(); }

    void SetUtcNowTicks(std::int64_t ticks) { utcTicks_.store(ticks); }
    void SetLocalOffsetTicks(std::int64_t ticks) { localOffsetTicks_.store(ticks); }
    // Negative amounts turn the clock back, as a player changing the device's date would.
    void AdvanceTicks(std::int64_t ticks) { utcTicks_.fetch_add(ticks); }
    void AdvanceSeconds(double seconds);

private:
    std::atomic<std::int64_t> utcTicks_;
    std::atomic<std::int64_t> localOffsetTicks_;
};

// The clock in use: a SystemClock until SetCurrentClock. Set it on the main thread before anything
// reads it from another thread (at boot or in a test's set-up). nullptr restores the system clock.
// The reference stays valid until the next SetCurrentClock.
Clock& CurrentClock();
void SetCurrentClock(std::shared_ptr<Clock> clock);

}  // namespace Platform
