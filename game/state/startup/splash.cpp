#include "game/state/startup/splash.hpp"

#include "engine/scene/scene_manager.hpp"

namespace {
// Progress is a float climbing in steps; a hair of slack keeps a 0.8999... from holding the load forever.
constexpr float kProgressSlack = 1e-4f;
}  // namespace

void Splash::Start() {
    if (_startOnStart) OnAnimationCompleted();
}

void Splash::OnAnimationCompleted() {
    if (_started) return;
    _started = true;
    StartCoroutine("StartGame", StartGame());
}

Engine::IEnumerator Splash::StartGame() {
    if (_changeDelay > 0.0f) co_await Engine::WaitForSeconds{_changeDelay};
    _loading = Engine::SceneManager::LoadSceneAsync(_startScene);
    if (!_loading) co_return;
    _loading->set_allowSceneActivation(false);
    while (_loading->progress() < kActivationProgress - kProgressSlack) co_await Engine::NextFrame{};
    _loading->set_allowSceneActivation(true);
}
