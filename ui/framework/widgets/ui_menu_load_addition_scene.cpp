/*
 * Starts an additive scene load and, when asked, activates the scene on its loaded event. Awake
 * subscribes before Start begins the load, so the event finds its handler in place.
 */
#include "ui/framework/widgets/ui_menu_load_addition_scene.hpp"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene_manager.hpp"
#include "game/state/app/app.hpp"

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void UIMenuLoadAdditionScene::Awake() {
    if (!_setActive) return;
    _sceneLoaded = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
        if (SameIgnoringCase(scene.path(), _additionSceneName) || scene.name() == _additionSceneName)
            Engine::SceneManager::SetActiveScene(scene);
    });
}

void UIMenuLoadAdditionScene::Start() {
    if (!_additionSceneName.empty()) StartCoroutine(Load());
}

Engine::IEnumerator UIMenuLoadAdditionScene::Load() {
    // No task when the scene is loaded or loading already.
    if (Engine::Coroutine loading = App::LoadSceneAdditiveAsync(_additionSceneName)) co_await loading;
}
