/*
 * A reduced variant that applies only the content folder and never reports a quit.
 */
#include "engine/runtime.hpp"
#include "engine/world.hpp"
namespace Engine::detail {
void ApplySettings(const Settings& settings) { SetContentFolder(settings.contentFolder); }
bool QuitRequested() { return false; }
}  // namespace Engine::detail
