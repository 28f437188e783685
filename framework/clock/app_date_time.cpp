/*
 * Turns the platform clock's ticks into date-times marked with their kind; local time takes ticks
 * and offset from the same clock reference.
 */
#include "framework/clock/app_date_time.hpp"

#include "platform/clock.hpp"

namespace HVFramework::Core {

System::DateTime AppDateTime::UtcNow() {
    return System::DateTime(Platform::CurrentClock().UtcNowTicks(), System::DateTimeKind::Utc);
}

System::DateTime AppDateTime::LocalNow() {
    const Platform::Clock& clock = Platform::CurrentClock();
    return System::DateTime(clock.UtcNowTicks() + clock.LocalOffsetTicks(), System::DateTimeKind::Local);
}

}  // namespace HVFramework::Core
