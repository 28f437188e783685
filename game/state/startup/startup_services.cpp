/*
 * Keeps one process-wide flag that Start sets and Started reads; the reset hook clears it, so each
 * new run begins unstarted.
 */
#include "game/state/startup/startup_services.hpp"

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
