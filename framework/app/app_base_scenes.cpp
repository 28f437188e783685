#include "framework/app/app_base_scenes.hpp"

#include <algorithm>
#include <utility>

#include "engine/app/application.hpp"
#include "engine/math/mathf.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tasks/async_operation.hpp"
#include "framework/analytics/analystic_manager.hpp"

namespace Framework {

namespace {

// The engine holds an asynchronous load at this progress while its activation is held back.
constexpr float kActivationProgress = 0.9f;

// Whether the load has yet to reach the hold. The engine's held value comes out of a float computation
// and may fall a rounding step short of 0.9f, so a value that close counts as reached: a strict compare
// would wait forever.
bool BelowActivation(const Engine::AsyncOperation& load) {
    const float progress = load.progress();
    return !load.isDone() && progress < kActivationProgress && !Engine::Mathf::Approximately(progress, kActivationProgress);
}

void RemoveFirst(std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void AppBaseScenes::ListenToSceneNotices(Engine::Behaviour& hub) {
    // The handles keep a destroyed hub, whose memory may outlive it briefly, from answering notices.
    Engine::Ref<Engine::Behaviour> owner(&hub);
    sceneLoaded_ = Engine::SceneManager::sceneLoaded().Subscribe([this, owner](Engine::Scene scene, Engine::LoadSceneMode) {
        if (owner) OnSceneLoaded(scene);
    });
    sceneUnloaded_ = Engine::SceneManager::sceneUnloaded().Subscribe([this, owner](Engine::Scene scene) {
        if (owner) OnSceneUnloaded(scene);
    });
}

void AppBaseScenes::OnSceneLoaded(Engine::Scene scene) {
    _loadedScenes.push_back(scene.path());
    RemoveFirst(_loadingScenes, scene.name());
    RemoveFirst(_loadingScenes, scene.path());
    if (_levelLoadedCallback) {
        LoadedCallback callback = std::exchange(_levelLoadedCallback, nullptr);
        callback();
    }
}

void AppBaseScenes::OnSceneUnloaded(Engine::Scene scene) {
    RemoveFirst(_loadedScenes, scene.path());
    RemoveFirst(_loadingScenes, scene.name());
    RemoveFirst(_loadingScenes, scene.path());
}

void AppBaseScenes::ClearLoadedScene() {
    _loadingScenes.clear();
    _loadedScenes.clear();
}

bool AppBaseScenes::IsDuplicate(const std::string& scene) const {
    return Holds(_loadedScenes, scene) || Holds(_loadingScenes, scene);
}

void AppBaseScenes::LogDuplicate(const std::string& scene) {
    using HVFramework::Services::Analystics::AnalysticManager;
    if (AnalysticManager* analytics = HVFramework::Core::Singleton<AnalysticManager>::Instance()) {
        analytics->LogEvent(kDuplicateLoadEvent, {{kDuplicateLoadSceneParameter, scene}}, false);
    }
}

void AppBaseScenes::ShowLoadingIndicator(bool shown) {
    // Once the indicator shows, nothing else is on screen to keep smooth: loads may take the time.
    if (shown) Engine::Application::set_backgroundLoadingPriority(Engine::ThreadPriority::High);
    if (Engine::GameObject* indicator = _loadingIndicator.get()) indicator->SetActive(shown);
}

bool AppBaseScenes::Covering() const {
    const Transition* cover = _screenOverlay.get();
    return cover && cover->IsTrasitioning();
}

Engine::Coroutine AppBaseScenes::StartSingleLoad(Engine::Behaviour& hub, std::string scene, LoadedCallback loaded,
                                                 ProgressCallback progress, bool unloadCureentFirst, bool fadeOut,
                                                 float fadeOutDelay, bool fadeIn) {
    SingleLoad request{std::move(scene), std::move(loaded), std::move(progress), unloadCureentFirst, fadeOut,
                       fadeOutDelay, fadeIn};
    return hub.StartCoroutine(SingleLoadTask(this, Engine::Ref<Engine::Behaviour>(&hub), std::move(request)));
}

Engine::IEnumerator AppBaseScenes::SingleLoadTask(AppBaseScenes* self, Engine::Ref<Engine::Behaviour> hub,
                                                  SingleLoad request) {
    const std::string scene = request.scene;
    if (self->IsDuplicate(scene)) {
        LogDuplicate(scene);
        co_return;
    }
    self->_loadingScenes.push_back(scene);
    self->_changingScene = true;
    const uint64_t generation = ++self->_loadGeneration;
    self->_previousLoadingPriority = Engine::Application::backgroundLoadingPriority();
    Engine::Application::set_backgroundLoadingPriority(Engine::ThreadPriority::BelowNormal);

    // Cover the screen. A pending cover is one started without waiting for it.
    bool coverPending = false;
    if (request.unloadCurrentFirst) {
        if (Transition* cover = self->_screenOverlay.get()) {
            if (request.fadeOut) {
                Engine::Coroutine covering = cover->TransitionIn(request.fadeOutDelay);
                if (!hub) co_return;
                if (covering) co_await covering;
            } else {
                cover->AfterTransitionIn();
                if (!hub) co_return;
            }
        }
        // Pass through the empty scene, so the current scene is gone before the target loads.
        self->ShowLoadingIndicator(true);
        if (!hub) co_return;
        Engine::SceneManager::LoadScene(self->_emptySceneName);
        if (!hub) co_return;
        co_await Engine::NextFrame{};
    } else if (request.fadeOut && self->_screenOverlay) {
        self->_screenOverlay->TransitionIn(request.fadeOutDelay);
        if (!hub) co_return;
        coverPending = true;
    } else {
        self->ShowLoadingIndicator(true);
        if (!hub) co_return;
    }

    // Load with the activation held back, reporting each new progress below 0.9.
    self->_levelLoadedCallback = std::move(request.loaded);
    Engine::AsyncOperationPtr load = Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
    if (!load) {
        // The engine has logged why. Nothing will load: undo the request and give the screen back.
        RemoveFirst(self->_loadingScenes, scene);
        self->_levelLoadedCallback = nullptr;
        while (coverPending && self->Covering()) co_await Engine::NextFrame{};
        co_yield EndSingleLoad(self, hub, request.fadeIn, generation);
        co_return;
    }
    load->set_allowSceneActivation(false);
    float reported = 0.0f;
    while (BelowActivation(*load)) {
        if (load->progress() != reported) {
            reported = load->progress();
            if (request.progress) {
                request.progress(reported);
                if (!hub) co_return;
            }
        }
        if (coverPending && !self->Covering()) {
            coverPending = false;
            self->ShowLoadingIndicator(true);
            if (!hub) co_return;
        }
        co_await Engine::NextFrame{};
    }
    while (coverPending && self->Covering()) co_await Engine::NextFrame{};

    // Activate; the scene-loaded notice runs the loaded callback during the activation.
    self->ShowLoadingIndicator(true);
    if (!hub) co_return;
    if (request.fadeIn) {
        if (Transition* cover = self->_screenOverlay.get()) {
            cover->BeforeTransitionOut();
            if (!hub) co_return;
        }
    }
    load->set_allowSceneActivation(true);
    co_await load;
    self->_levelLoadedCallback = nullptr;
    // Nothing to collect after the unload: memory is reclaimed as it is released.
    co_await Engine::Resources::UnloadUnusedAssets();

    // The additive scenes the new scene started, and whatever extra loading it asked for.
    while (self->_additiveScenesLoading > 0 || self->_extraLoading) co_await Engine::NextFrame{};
    if (request.progress) {
        request.progress(1.0f);
        if (!hub) co_return;
    }
    co_await Engine::NextFrame{};
    co_yield EndSingleLoad(self, hub, request.fadeIn, generation);
}

Engine::IEnumerator AppBaseScenes::EndSingleLoad(AppBaseScenes* self, Engine::Ref<Engine::Behaviour> hub, bool fadeIn,
                                              uint64_t generation) {
    // A newer load may have started while this one uncovered (the menus accept one early): its
    // indicator, priority and scene-change flag are its own.
    const auto newest = [&] { return generation == self->_loadGeneration; };
    if (newest()) self->ShowLoadingIndicator(false);
    if (!hub) co_return;
    if (fadeIn) {
        if (Transition* cover = self->_screenOverlay.get()) {
            Engine::Coroutine uncovering = cover->TransitionOut(0.0f);
            if (!hub) co_return;
            if (uncovering) co_await uncovering;
        }
    }
    if (!newest()) co_return;
    Engine::Application::set_backgroundLoadingPriority(self->_previousLoadingPriority);
    self->_changingScene = false;
}

Engine::Coroutine AppBaseScenes::StartAdditiveLoad(Engine::Behaviour& hub, std::string scene) {
    if (IsDuplicate(scene)) {
        LogDuplicate(scene);
        return {};
    }
    _loadingScenes.push_back(scene);
    ++_additiveScenesLoading;
    Engine::Coroutine task = hub.StartCoroutine(AdditiveLoadTask(this, scene));
    if (!task) {
        // The hub could not run the task (logged by the engine): nothing is under way.
        RemoveFirst(_loadingScenes, scene);
        --_additiveScenesLoading;
    }
    return task;
}

Engine::IEnumerator AppBaseScenes::AdditiveLoadTask(AppBaseScenes* self, std::string scene) {
    Engine::AsyncOperationPtr load = Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    if (load) {
        co_await load;
    } else {
        // The engine has logged why; a later request for the scene (a bundle may bring it) is not a duplicate.
        RemoveFirst(self->_loadingScenes, scene);
    }
    --self->_additiveScenesLoading;
}

void AppBaseScenes::StartInitialFadeFromBlack(Engine::Behaviour& hub) { hub.StartCoroutine(FadeFromBlackTask(this)); }

Engine::IEnumerator AppBaseScenes::FadeFromBlackTask(AppBaseScenes* self) {
    while (self->_additiveScenesLoading > 0) co_await Engine::NextFrame{};
    if (Transition* cover = self->_screenOverlay.get()) cover->TransitionOut(0.0f);
}

}  // namespace Framework
