#include "game/state/app/hub_analytics.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Hub {
namespace {

IHubAnalytics*& Installed() {
    static IHubAnalytics* installed = nullptr;
    return installed;
}

// Clears only the count; an installed receiver stays in place across a reset.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Hub.RecordedHubAnalytics", [] { RecordedHubAnalytics().outOfEnergy = 0; });

}  // namespace

RecordingHubAnalytics& RecordedHubAnalytics() {
    static RecordingHubAnalytics recorded;
    return recorded;
}

IHubAnalytics& HubAnalytics() { return Installed() ? *Installed() : static_cast<IHubAnalytics&>(RecordedHubAnalytics()); }

void InstallHubAnalytics(IHubAnalytics* analytics) { Installed() = analytics; }

}  // namespace Hub
