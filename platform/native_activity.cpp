/*
 * Logs quit and restart requests, each stamped with its position and the current clock's time,
 * instead of acting on them. One slot owns the built-in recording activity and a second holds the
 * activity in use, which starts as that same object.
 */
#include "platform/native_activity.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/reset_hooks.hpp"
#include "platform/clock.hpp"

namespace Platform {
namespace {

std::shared_ptr<RecordingNativeActivity>& DefaultSlot() {
    static std::shared_ptr<RecordingNativeActivity> activity = std::make_shared<RecordingNativeActivity>();
    return activity;
}

// Only the built-in activity is cleared; another recording activity set as current keeps its calls
// across a reset.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Platform.DefaultActivity.Calls", [] { DefaultSlot()->Clear(); });

std::shared_ptr<NativeActivity>& CurrentSlot() {
    static std::shared_ptr<NativeActivity> current = DefaultSlot();
    return current;
}

}  // namespace

void RecordingNativeActivity::Record(ActivityCall::Kind kind, float delaySeconds) {
    ActivityCall call;
    call.kind = kind;
    call.delaySeconds = delaySeconds;
    // Derived from the log's size, so with two calls kept the next one gets 3, and an emptied log
    // starts at 1 again.
    call.sequence = static_cast<std::int64_t>(calls_.size()) + 1;
    call.utcTicks = CurrentClock().UtcNowTicks();
    calls_.push_back(call);
}

void RecordingNativeActivity::Quit() { Record(ActivityCall::Kind::Quit, 0.0f); }

void RecordingNativeActivity::Restart(float delaySeconds) { Record(ActivityCall::Kind::Restart, delaySeconds); }

int RecordingNativeActivity::QuitCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [](const ActivityCall& c) { return c.kind == ActivityCall::Kind::Quit; }));
}

int RecordingNativeActivity::RestartCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [](const ActivityCall& c) { return c.kind == ActivityCall::Kind::Restart; }));
}

NativeActivity& CurrentActivity() { return *CurrentSlot(); }

void SetCurrentActivity(std::shared_ptr<NativeActivity> activity) {
    // Null goes back to the existing built-in object, not a new one, so its recorded calls and
    // locale facts are still there.
    CurrentSlot() = activity ? std::move(activity) : std::shared_ptr<NativeActivity>(DefaultSlot());
}

RecordingNativeActivity& DefaultRecordingActivity() { return *DefaultSlot(); }

}  // namespace Platform
