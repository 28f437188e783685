#pragma once
// The scene's clocks: one master source (its pauses stop the engine's time scale) and any others added,
// all advanced once per frame in list order. The master follows the application's pause and focus.
#include <memory>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "liveops/wheel/kit/time_source.hpp"

namespace Kestrova::UI::Menus::Wheel {

class TimeManager final : public Engine::Behaviour {
public:
    TimeManager();
    ~TimeManager() override;

    // The manager of the scene, set while one lives; never created on demand.
    static TimeManager* Instance();

    TimeSource* MasterSource() const { return masterSource_; }
    // Replaces the master in the list as well, so the new one is the one advanced.
    void SetMasterSource(TimeSource* source);
    void AddSource(TimeSource* source);
    bool RemoveSource(TimeSource* source);
    const std::vector<TimeSource*>& Sources() const { return sources_; }

    bool AppIsPaused() const { return appIsPaused_; }
    bool AppIsFocused() const { return appIsFocused_; }

    virtual void OnGamePaused() {}
    virtual void OnGameResumed() {}

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    bool appIsPaused_ = false;
    bool appIsFocused_ = true;
    std::unique_ptr<TimeSource> ownedMaster_;
    TimeSource* masterSource_ = nullptr;
    std::vector<TimeSource*> sources_;
};

}  // namespace Kestrova::UI::Menus::Wheel
