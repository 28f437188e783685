#pragma once
// A pausable clock stepped by the time manager once per frame. Each advance is the real time since the
// last one, capped to `maxDeltaTime`, times the multiplier; paused spans never count. Pauses nest.
#include <cstdint>

namespace Kestrova::UI::Menus::Wheel {

class TimeSource {
public:
    virtual ~TimeSource() = default;

    float TotalWheelTime() const { return totalWheelTime; }
    float TotalPanelTime() const { return totalPanelTime; }
    float DeltaTime() const { return IsPaused() ? 0.0f : deltaTime; }
    float TimeMultiplier() const { return IsPaused() ? 0.0f : timeMultiplier; }
    // Stores the value raised to at least 0; the master source also sets the engine's time scale.
    void SetTimeMultiplier(float value);
    bool IsPaused() const { return pauseCounter > 0; }
    bool IsMaster() const;

    void Pause();
    void Resume();
    void Reset();
    void Update();

    float lastPauseTime = 0.0f;
    float totalPauseTime = 0.0f;
    float realTime = 0.0f;
    float totalWheelTime = 0.0f;
    float totalPanelTime = 0.0f;
    float deltaTime = 0.0f;
    float timeMultiplier = 1.0f;
    int32_t pauseCounter = 0;
    float maxDeltaTime = 1.0f / 12.0f;
    bool lockPause = false;

protected:
    virtual void OnPause() {}
    virtual void OnResume() {}
};

}  // namespace Kestrova::UI::Menus::Wheel
