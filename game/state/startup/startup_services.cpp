#include "game/state/startup/startup_services.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"

namespace {

bool& CrashReportingStarted() {
    static bool started = false;
    return started;
}

[[maybe_unused]] const bool kCrashReportingReset =
    Engine::RegisterResetHook("CrashReporting.Started", [] { CrashReportingStarted() = false; });

}  // namespace

void CrashReporting::Start() { CrashReportingStarted() = true; }

bool CrashReporting::Started() { return CrashReportingStarted(); }

namespace HVFramework::Services {

void Ads::Initialize() {
    ++_initializeCalls;
    if (!_autoInitialize) return;
    // A provider may register another while it starts: that one waits for the next call.
    auto providers = _providers;
    for (const auto& provider : providers) provider->Initialize();
}

void Ads::RegisterProvider(std::shared_ptr<IAdsProvider> provider) {
    if (!provider) return;
    if (std::find(_providers.begin(), _providers.end(), provider) != _providers.end()) return;
    _providers.push_back(std::move(provider));
}

}  // namespace HVFramework::Services
