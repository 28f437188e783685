/*
 * Keeps the chosen scale and the pause flag apart, so a pause can send 0 to the engine without
 * losing the scale that Resume restores.
 */
#include "framework/time/game_time.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"

void GameTime::InstallReset() {
    // The static's initialiser runs once, so repeated setter calls register a single hook.
    static const bool once = [] {
        Engine::RegisterResetHook("GameTime", [] {
            _timeScale = 0.0f;
            _paused = false;
        });
        return true;
    }();
    (void)once;
}

void GameTime::set_TimeScale(float scale) {
    InstallReset();
    _timeScale = scale;
    Engine::Time::set_timeScale(_paused ? 0.0f : scale);
}

void GameTime::Pause() {
    InstallReset();
    _paused = true;
    Engine::Time::set_timeScale(0.0f);
}

void GameTime::Resume() {
    InstallReset();
    _paused = false;
    Engine::Time::set_timeScale(_timeScale);
}
