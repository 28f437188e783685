/*
 * Derives its steps from real time and, when it is the master, mirrors pauses and the multiplier
 * onto the engine's time scale. Pause and Resume count nesting; Update adds one capped step to
 * both totals while unpaused.
 */
#include "liveops/wheel/kit/time_source.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "liveops/wheel/kit/time_manager.hpp"

namespace Kestrova::UI::Menus::Wheel {

bool TimeSource::IsMaster() const {
    TimeManager* manager = TimeManager::Instance();
    return manager && manager->MasterSource() == this;
}

void TimeSource::SetTimeMultiplier(float value) {
    timeMultiplier = std::max(0.0f, value);
    if (IsMaster()) Engine::Time::set_timeScale(timeMultiplier);
}

void TimeSource::Pause() {
    // lockPause makes a Pause called from inside OnPause only raise the counter, so the start time
    // is not taken twice.
    if (pauseCounter == 0 && !lockPause) {
        lockPause = true;
        lastPauseTime = Engine::Time::realtimeSinceStartup();
        if (IsMaster()) Engine::Time::set_timeScale(0.0f);
        OnPause();
        lockPause = false;
    }
    ++pauseCounter;
}

void TimeSource::Resume() {
    --pauseCounter;
    if (pauseCounter != 0) return;
    totalPauseTime += Engine::Time::realtimeSinceStartup() - lastPauseTime;
    if (IsMaster()) Engine::Time::set_timeScale(timeMultiplier);
    OnResume();
}

void TimeSource::Reset() {
    const float now = Engine::Time::realtimeSinceStartup();
    lastPauseTime = now;
    totalPauseTime = 0.0f;
    realTime = now;
    totalWheelTime = 0.0f;
    totalPanelTime = 0.0f;
    deltaTime = 0.0f;
    timeMultiplier = 1.0f;
}

void TimeSource::Update() {
    if (IsPaused()) return;
    const float previous = realTime;
    realTime = Engine::Time::realtimeSinceStartup() - totalPauseTime;
    // At the default cap and a multiplier of 2, a 0.5 s gap is cut to 1/12 s and adds about 0.167
    // s.
    const float d = std::min(maxDeltaTime, realTime - previous) * timeMultiplier;
    totalPanelTime += d;
    deltaTime = d;
    totalWheelTime += d;
}

}  // namespace Kestrova::UI::Menus::Wheel
