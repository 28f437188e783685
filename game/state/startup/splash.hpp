#pragma once
// The splash scene's component: when the splash animation ends it loads the start scene in the
// background with its activation held back, and lets it activate once the load is nearly done, so the
// engine swaps the splash for the start scene in one step.
//
// Authored: "_startScene" (the scene to load), "_changeDelay" (seconds of scaled time before loading
// starts; 0 or less loads at once), "_startOnStart" (the headless runner has no animation to end: when
// true, Start calls OnAnimationCompleted). OnAnimationCompleted is also a named method, so authored
// action lists and messages can call it.
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/tasks/async_operation.hpp"
#include "engine/tasks/task.hpp"

class Splash : public Engine::Behaviour {
public:
    // A scene load holds just below this progress while its activation is not allowed.
    static constexpr float kActivationProgress = 0.9f;

    static void Reflect(auto& t) {
        t.Field("_startScene", &Splash::_startScene)
            .Field("_changeDelay", &Splash::_changeDelay)
            .Field("_startOnStart", &Splash::_startOnStart);
        t.Method("OnAnimationCompleted", &Splash::OnAnimationCompleted);
    }

    void Start() override;
    // Starts the StartGame task; a second call while one runs does nothing.
    void OnAnimationCompleted();
    // The load started by StartGame; absent before it, or when the scene is unknown (logged).
    const Engine::AsyncOperationPtr& Loading() const { return _loading; }

private:
    Engine::IEnumerator StartGame();

    std::string _startScene;
    float _changeDelay = 0.0f;
    bool _startOnStart = false;
    bool _started = false;
    Engine::AsyncOperationPtr _loading;
};
