#pragma once
// The one registry of per-run state kept outside the world (static queues, caches, name tables, fault
// injectors). Engine::Reset() runs every hook, in registration order, after the world has been torn down,
// so the next run in the same process starts from the same state as a fresh process.
//
// Register from the code that owns the state, once, e.g. at namespace scope:
//   const bool kRegistered = Engine::RegisterResetHook("Http.DispatchQueue", [] { Queue().Clear(); });
// Configuration that is meant to survive resets (registered scene builders, templates, types) does not
// register; engine/README.md lists it.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Registers `hook` under `name`; a second registration under the same name replaces the first. Answers
// true so it can initialise a namespace-scope constant.
bool RegisterResetHook(std::string name, std::function<void()> hook);
// Runs every hook; a hook that throws is logged and the others still run.
void RunResetHooks();
// The registered names, in order (for tests and diagnostics).
std::vector<std::string> ResetHookNames();

}  // namespace Engine
