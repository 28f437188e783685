#pragma once
// Player::Powerup::IBuyPowerupPopup: the face a power-up button opens when no power-up of its kind is
// left. The in-level buy popup implements it; RecordingBuyPowerupPopup records each request.
#include <functional>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace Player::Powerup {

class PowerupData;

class IBuyPowerupPopup : public Engine::Behaviour {
public:
    // Shows the popup offering `powerup`; `gotPowerup` (may be empty) is called once when it was got.
    virtual void Show(PowerupData& powerup, std::function<void()> gotPowerup) = 0;
};

class RecordingBuyPowerupPopup final : public IBuyPowerupPopup {
public:
    void Show(PowerupData& powerup, std::function<void()> gotPowerup) override {
        shown.push_back(&powerup);
        callbacks.push_back(std::move(gotPowerup));
    }
    std::vector<PowerupData*> shown;
    std::vector<std::function<void()>> callbacks;
};

}  // namespace Player::Powerup
