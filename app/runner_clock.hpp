#pragma once
// The runner's device clock when a start time is given: a fake platform clock that starts there and
// moves on by the real seconds of every frame (the unscaled frame time), so a run always sees the same
// dates whatever day it is played on, and a tournament week can be started at a chosen moment.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"
#include "framework/system/date_time.hpp"
#include "platform/clock.hpp"

namespace Runner {

class RunnerClock {
public:
    // The UTC moment of a "yyyy-MM-ddTHH:mm:ss[.fffffff]Z" text; nothing for any other text (a local or
    // unspecified time would make the run depend on the machine's time zone).
    static std::optional<System::DateTime> ParseStart(const std::string& text) {
        std::optional<System::DateTime> start = System::DateTime::Parse(text);
        if (!start || start->Kind() != System::DateTimeKind::Utc) return std::nullopt;
        return start;
    }

    // Installs the clock (before the engine starts, so nothing reads the system clock first).
    explicit RunnerClock(System::DateTime start) : clock_(std::make_shared<Platform::FakeClock>(start.Ticks())) {
        Platform::SetCurrentClock(clock_);
    }
    ~RunnerClock() {
        if (hook_) Engine::Frame::Unregister(hook_);
        Platform::SetCurrentClock(nullptr);
    }
    RunnerClock(const RunnerClock&) = delete;
    RunnerClock& operator=(const RunnerClock&) = delete;

    // Moves the clock with the frames from now on (once the engine runs).
    void FollowFrames() {
        hook_ = Engine::Frame::Register(Engine::Frame::Hook::AfterUpdate, "Runner.Clock", [clock = clock_] {
            clock->AdvanceSeconds(Engine::Time::unscaledDeltaTime());
        }, -1000);
    }

private:
    std::shared_ptr<Platform::FakeClock> clock_;
    Engine::Frame::HookId hook_ = 0;
};

}  // namespace Runner
