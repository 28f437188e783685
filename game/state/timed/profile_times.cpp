/*
 * Holds the installed profile time source as one shared weak pointer: SetCurrent replaces it,
 * Current locks it afresh on each call, and an engine reset hook clears it.
 */
#include "game/state/timed/profile_times.hpp"

#include <utility>

#include "engine/core/reset_hooks.hpp"

namespace {

std::weak_ptr<const IProfileTimes>& Source() {
    static std::weak_ptr<const IProfileTimes> source;
    return source;
}

const bool kResetRegistered = Engine::RegisterResetHook("Timed.ProfileTimes", [] { Source().reset(); });

}  // namespace

void ProfileTimes::SetCurrent(std::weak_ptr<const IProfileTimes> source) {
    (void)kResetRegistered;
    Source() = std::move(source);
}

std::shared_ptr<const IProfileTimes> ProfileTimes::Current() { return Source().lock(); }
