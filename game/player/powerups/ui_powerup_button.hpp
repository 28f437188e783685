#pragma once
// Player::Powerup::UIPowerupButton: one power-up's button in a holder of the head-up display. So far it
// carries what the display sets on it: its power-up, the tutorial tip, the free extra uses and the
// switch that makes presses ignored.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/powerups/powerup_control.hpp"

namespace Player::Powerup {

class UIPowerupButton : public Engine::Behaviour {
public:
    PowerupData* Data() const { return _powerupData.get(); }
    // The tip object exists and is active; setting it does nothing without a tip object.
    bool ShowTip() const {
        Engine::GameObject* tip = _tutorialTip.get();
        return tip && tip->activeSelf();
    }
    void SetShowTip(bool value) {
        if (Engine::GameObject* tip = _tutorialTip.get()) tip->SetActive(value);
    }
    bool Disable() const { return _disable; }
    void SetDisable(bool value) { _disable = value; }
    int ExtraCount() const { return _extraAmount; }
    void SetExtraCount(int value) { _extraAmount = value; }

    static void Reflect(auto& t) {
        t.Field("_powerupData", &UIPowerupButton::_powerupData)
            .Field("_tutorialTip", &UIPowerupButton::_tutorialTip)
            .Field("_extraAmount", &UIPowerupButton::_extraAmount);
    }

private:
    Engine::Ref<PowerupData> _powerupData;
    Engine::Ref<Engine::GameObject> _tutorialTip;
    int _extraAmount = 0;
    bool _disable = false;
};

}  // namespace Player::Powerup
