#pragma once
// Scene loading of the application base: the state and the tasks behind AppBase<T>'s LoadSceneAsync,
// LoadSceneAdditiveAsync, ExtraLoading, ClearLoadedScene, InitialFadeFromBlack and the scene notices.
// AppBase<T> derives from it (beside its manager base) so the fields are the hub's own authored and
// run-time fields; the tasks run on the hub, which is passed in, and stop with it.
//
// A single-scene load: refuse a duplicate (logged as the analytics event "Scene_Duplicate_load"), cover
// the screen, optionally pass through the empty scene, load the target with its activation held back
// while reporting progress below 0.9, activate it, unload unused assets, wait for the additive loads and
// for ExtraLoading, report 1.0, uncover. The duplicate rule compares the request (usually a scene name)
// with the requested names and with the paths the engine reports loaded, exactly so: a request by name
// for a scene already loaded passes, the same request by path is refused.
//
// Beyond the plain steps, so that no load leaves the game stuck behind its cover:
//  - a scene the engine cannot load (logged by the engine) ends the load: its name leaves the requested
//    list, the loaded callback is dropped, the indicator is hidden, the screen uncovered (with fadeIn) and
//    the scene-change flag cleared; 1.0 is not reported;
//  - an additive load the engine cannot start leaves the requested list and the count at once;
//  - without a cover, covering and uncovering are skipped (the indicator still shows and hides);
//  - the loaded callback is taken out before it runs, so a callback that starts another load keeps that
//    load's callback.
// The engine has no background-loading priority, so the priority steps are not taken; and there is no
// collector to run after the asset unload.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tasks/task.hpp"
#include "framework/scene_transition/transition.hpp"

namespace Framework {

class AppBaseScenes {
public:
    using LoadedCallback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;
    using Transition = HVFramework::Framework::SceneTransition::Transition;

    static constexpr const char* kDuplicateLoadEvent = "Scene_Duplicate_load";
    static constexpr const char* kDuplicateLoadSceneParameter = "Scene";
    static constexpr const char* kDefaultEmptySceneName = "EmptyScene";

protected:
    AppBaseScenes() = default;
    ~AppBaseScenes() = default;
    AppBaseScenes(const AppBaseScenes&) = delete;
    AppBaseScenes& operator=(const AppBaseScenes&) = delete;

    // From the base's start-up on: the scene-loaded and scene-unloaded notices keep the lists.
    void ListenToSceneNotices(Engine::Behaviour& hub);

    // The single-scene load task, started on the hub; its first step (and a duplicate's refusal) runs
    // inside the call. Answers the task.
    Engine::Coroutine StartSingleLoad(Engine::Behaviour& hub, std::string scene, LoadedCallback loaded,
                                      ProgressCallback progress, bool unloadCureentFirst, bool fadeOut,
                                      float fadeOutDelay, bool fadeIn);
    // An additive load on the hub; no task when refused as a duplicate.
    Engine::Coroutine StartAdditiveLoad(Engine::Behaviour& hub, std::string scene);
    // Uncovers the screen (no delay) once no additive load is under way.
    void StartInitialFadeFromBlack(Engine::Behaviour& hub);
    // Forgets the loaded and requested scenes; the hub calls it before loading a mission scene.
    void ClearLoadedScene();

    Engine::Ref<Transition> _screenOverlay;                  // authored: the cover of scene loads and of the quit fade
    std::string _emptySceneName = kDefaultEmptySceneName;   // authored: passed through on unload-first loads
    Engine::Ref<Engine::GameObject> _loadingIndicator;       // authored: shown while a scene loads
    bool _changingScene = false;                             // a single-scene load is under way
    uint64_t _loadGeneration = 0;                            // counts single-scene loads started
    // The engine's background-loading priority when the load began, restored when it ends.
    Engine::ThreadPriority _previousLoadingPriority = Engine::ThreadPriority::Normal;
    int32_t _additiveScenesLoading = 0;                      // additive loads under way
    bool _extraLoading = false;                              // holds the end of a single-scene load
    std::vector<std::string> _loadedScenes;                  // paths the engine reported loaded
    std::vector<std::string> _loadingScenes;                 // requested, not yet reported loaded or unloaded
    LoadedCallback _levelLoadedCallback;                     // run once at the next scene-loaded notice

private:
    struct SingleLoad {
        std::string scene;
        LoadedCallback loaded;
        ProgressCallback progress;
        bool unloadCurrentFirst = false;
        bool fadeOut = false;
        float fadeOutDelay = 0.0f;
        bool fadeIn = false;
    };
    // Static with the state passed in; each task stops with the hub, so `self` outlives its steps. After
    // every call into game code (callbacks, the cover, the indicator, synchronous loads) the task tests
    // the hub's handle and ends when the hub is gone.
    static Engine::IEnumerator SingleLoadTask(AppBaseScenes* self, Engine::Ref<Engine::Behaviour> hub, SingleLoad request);
    static Engine::IEnumerator AdditiveLoadTask(AppBaseScenes* self, std::string scene);
    static Engine::IEnumerator FadeFromBlackTask(AppBaseScenes* self);
    // Steps 11 and 12: hide the indicator, uncover with fadeIn, clear the scene-change flag.
    // Only the newest load (by generation) hides the indicator, restores the priority and clears the flag.
    static Engine::IEnumerator EndSingleLoad(AppBaseScenes* self, Engine::Ref<Engine::Behaviour> hub, bool fadeIn,
                                             uint64_t generation);

    bool IsDuplicate(const std::string& scene) const;
    static void LogDuplicate(const std::string& scene);
    void ShowLoadingIndicator(bool shown);
    bool Covering() const;
    void OnSceneLoaded(Engine::Scene scene);
    void OnSceneUnloaded(Engine::Scene scene);

    Engine::Connection sceneLoaded_;
    Engine::Connection sceneUnloaded_;
};

}  // namespace Framework
