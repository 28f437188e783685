#pragma once
// The one clock all time-based game logic reads (energy recharge, timed items, offers, daily
// rewards, tournaments). It reads the platform's current clock, which tests replace with a
// Platform::FakeClock, and it always reports itself valid: no trusted network time is consulted.
#include "framework/system/date_time.hpp"

namespace HVFramework::Core {

class AppDateTime {
public:
    AppDateTime() = delete;

    // The device clock now, in UTC (kind Utc).
    static System::DateTime UtcNow();
    // The device clock now, in the device's local time (kind Local): UTC plus the clock's offset.
    static System::DateTime LocalNow();
    // Whether the time may be trusted: always true.
    static bool Validated() { return true; }
    static bool IsVaild() { return true; }
};

}  // namespace HVFramework::Core
