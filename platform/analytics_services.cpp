/*
 * Holds one recorder per analytics channel, built on first use and kept for the process, and
 * returns all three to their starting state on the engine's reset.
 */
#include "platform/analytics_services.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Platform {

RecordingCrashReporter& CrashReporting() {
    static RecordingCrashReporter service;
    return service;
}

RecordingSocialAppEvents& SocialAppEvents() {
    static RecordingSocialAppEvents service;
    return service;
}

RecordingEngineAnalytics& EngineAnalytics() {
    static RecordingEngineAnalytics service;
    return service;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Platform.AnalyticsServices", [] {
    CrashReporting().Clear();
    SocialAppEvents().Clear();
    // Replaced by a new object because Clear would leave the initialised flag false, while this
    // constructor sets it.
    EngineAnalytics() = RecordingEngineAnalytics();
});

}  // namespace

}  // namespace Platform
