/*
 * Answers from one shared context slot or, while that is empty, from a static default that asks
 * the scene manager for the scene name. Fetch the context again after SetLevelContext, which may
 * destroy the earlier one.
 */
#include "game/state/levels/level_context.hpp"

#include "engine/scene/scene_manager.hpp"

namespace Levels {

namespace {
std::shared_ptr<ILevelContext>& Installed() {
    static std::shared_ptr<ILevelContext> context;
    return context;
}
}  // namespace

std::string DefaultLevelContext::ActiveSceneName() const { return Engine::SceneManager::GetActiveScene().name(); }

ILevelContext& LevelContext() {
    static DefaultLevelContext fallback;
    auto& installed = Installed();
    return installed ? *installed : static_cast<ILevelContext&>(fallback);
}

void SetLevelContext(std::shared_ptr<ILevelContext> context) { Installed() = std::move(context); }

}  // namespace Levels
