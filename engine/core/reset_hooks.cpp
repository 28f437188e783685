/*
 * Keeps named callbacks in one list and runs them in the order their names were first registered.
 * Registering, running and listing share that list.
 */
#include "engine/core/reset_hooks.hpp"

#include <exception>
#include <utility>

#include "engine/core/log.hpp"

namespace Engine {
namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
};
// Built on first call, so registrations made while namespace-scope constants initialise find it
// constructed.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

bool RegisterResetHook(std::string name, std::function<void()> hook) {
    for (auto& h : Hooks())
        if (h.name == name) {
            // Replacing in place keeps the name's position in the run order.
            h.run = std::move(hook);
            return true;
        }
    Hooks().push_back({std::move(name), std::move(hook)});
    return true;
}

void RunResetHooks() {
    // A copy: a hook may register another one.
    std::vector<Hook> hooks = Hooks();
    for (auto& h : hooks) {
        try {
            // Calling an empty std::function would throw, so it is skipped.
            if (h.run) h.run();
        } catch (const std::exception& e) {
            Debug::LogException("reset hook " + h.name + ": " + e.what());
        } catch (...) {
            Debug::LogException("reset hook " + h.name + ": unknown failure");
        }
    }
}

std::vector<std::string> ResetHookNames() {
    std::vector<std::string> out;
    for (auto& h : Hooks()) out.push_back(h.name);
    return out;
}

}  // namespace Engine
