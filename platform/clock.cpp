/*
 * Keeps the clock in use in one shared slot and converts the system's time and zone offset to
 * ticks.
 */
#include "platform/clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace Platform {
namespace {

std::shared_ptr<Clock>& CurrentSlot() {
    static std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    return current;
}

}  // namespace

std::int64_t SystemClock::UtcNowTicks() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    // The system clock counts from 1970, so one second after that epoch becomes UnixEpochTicks +
    // 10,000,000.
    return UnixEpochTicks + hundredNs.count();
}

std::int64_t SystemClock::LocalOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion counts as UTC.
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

void FakeClock::AdvanceSeconds(double seconds) {
    // Rounds to the nearest tick, so a product just under a whole number does not lose one; 0.5
    // gives 5,000,000.
    AdvanceTicks(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

Clock& CurrentClock() { return *CurrentSlot(); }

void SetCurrentClock(std::shared_ptr<Clock> clock) {
    // Null becomes a new system clock, so the slot is never empty and CurrentClock can dereference
    // it unchecked.
    CurrentSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace Platform
