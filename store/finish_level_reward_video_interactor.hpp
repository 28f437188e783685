#pragma once
// The end-of-level reward-video hook on the hub: inert by design. It keeps the reward it is told and
// answers that it showed no popup; the mission's start, its next button and the video button change
// nothing.
#include <cstdint>

#include "engine/scene/behaviour.hpp"
#include "game/state/app/hub_managers.hpp"

namespace Store {

class FinishLevelRewardVideoInteractor final : public Engine::Behaviour, public Hub::IFinishLevelRewardVideoInteractor {
public:
    int64_t Reward() const override { return _reward; }
    void SetReward(int64_t reward) override { _reward = reward; }
    void OnStartedMission() override {}
    void OnNextPressed() override {}
    void OnWatchVideoPressed() override {}
    bool TryShowPopup() override { return false; }

private:
    int64_t _reward = 0;
};

}  // namespace Store
