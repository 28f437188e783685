/*
 * Holds the settings and their write log in one record, so a reset replaces both together; the
 * header's Set template writes through Mutable, then calls Log.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Engine::RenderSettings {
namespace {
struct State {
    RenderSettingsData data;
    std::vector<std::string> log;
};
// Built on first use, whatever the order of static initialisation.
State& S() {
    static State s;
    return s;
}
[[maybe_unused]] const bool kSettingsReset = RegisterResetHook("Render.SceneSettings", [] { S() = State{}; });
}  // namespace

const RenderSettingsData& current() { return S().data; }
const std::vector<std::string>& writeLog() { return S().log; }
namespace detail {
RenderSettingsData& Mutable() { return S().data; }
void Log(const char* name) { S().log.emplace_back(name); }
}  // namespace detail

}  // namespace Engine::RenderSettings
