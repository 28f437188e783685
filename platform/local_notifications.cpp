/*
 * Keeps scheduled notification requests in a list and draws ids that no request in that list has.
 * One plugin object serves the process, and a hook registered during static initialisation clears
 * it on the engine's reset.
 */
#include "platform/local_notifications.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/random.hpp"
#include "engine/core/reset_hooks.hpp"

namespace Platform {

// Nothing is reserved here: an id counts as used once a request carrying it is scheduled, so two
// calls without a Schedule between them may return the same id.
int32_t RecordingLocalNotifications::NewId() const {
    constexpr int kIdEnd = 2147483647;  // exclusive
    for (;;) {
        const int32_t id = Engine::Random::Range(0, kIdEnd);
        const bool used = std::any_of(scheduled_.begin(), scheduled_.end(),
                                      [id](const LocalNotificationRequest& r) { return r.id == id; });
        if (!used) return id;
    }
}

void RecordingLocalNotifications::Schedule(LocalNotificationRequest request) { scheduled_.push_back(std::move(request)); }

void RecordingLocalNotifications::CancelAll() {
    scheduled_.clear();
    ++cancels_;
}

void RecordingLocalNotifications::Clear() {
    scheduled_.clear();
    launch_.reset();
    cancels_ = 0;
}

RecordingLocalNotifications& LocalNotificationPlugin() {
    static RecordingLocalNotifications plugin;
    return plugin;
}

namespace {
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Platform.LocalNotifications", [] { LocalNotificationPlugin().Clear(); });
}

}  // namespace Platform
