/*
 * Loads scenes one after the other in a coroutine begun at start, so the mission scene is
 * requested only after the wait for the detail scene.
 */
#include "game/mission/mission_loader.hpp"

#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/quality/quality.hpp"

::LevelData* MissionLoader::LevelData() { return App::CurrentLevel(); }

void MissionLoader::Start() { StartCoroutine(Load()); }

Engine::IEnumerator MissionLoader::Load() {
    ::Quality* quality = App::Quality();
    if (quality && quality->LoadCityDetails() && !_detailSceneName.empty())
        if (Engine::Coroutine loading = App::LoadSceneAdditiveAsync(_detailSceneName)) co_await loading;
    ::LevelData* level = LevelData();
    // Without a current level the detail scene may still have been loaded.
    if (!level) co_return;
    if (Engine::Coroutine loading = App::LoadSceneAdditiveAsync(level->SceneName())) co_await loading;
}
