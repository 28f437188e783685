#pragma once
// Installs a fake platform clock for the life of the object (the system clock comes back after it).
#include <memory>

#include "framework/system/time_span.hpp"
#include "platform/clock.hpp"

namespace TestSupport {

class ScopedFakeClock {
public:
    ScopedFakeClock() : clock_(std::make_shared<Platform::FakeClock>()) { Platform::SetCurrentClock(clock_); }
    explicit ScopedFakeClock(System::TimeSpan localOffset) : ScopedFakeClock() { SetLocalOffset(localOffset); }
    ~ScopedFakeClock() { Platform::SetCurrentClock(nullptr); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

    Platform::FakeClock& clock() { return *clock_; }
    void SetLocalOffset(System::TimeSpan offset) { clock_->SetLocalOffsetTicks(offset.Ticks()); }

private:
    std::shared_ptr<Platform::FakeClock> clock_;
};

}  // namespace TestSupport
