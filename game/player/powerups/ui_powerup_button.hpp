#pragma once
// Player::Powerup::UIPowerupButton: one power-up's button in a holder of the head-up display: its count
// with the plus icon at 0, the idle and running looks with the remaining-time fill, the tutorial tip and
// free extra uses. A press starts the power-up through the display, or opens the buy popup when none is
// left. UIPowerupFeedback shows the activation look of the power-up last started.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/powerups/ui_buy_powerup_pupup.hpp"
#include "game/player/powerups/powerup_control.hpp"

namespace Player::Powerup {

class UIPowerupFeedback : public Engine::Behaviour {
public:
    struct FeedbackGroup {
        Engine::Ref<Engine::GameObject> Feedback;
        Engine::Ref<Player::Powerup::PowerupData> PowerupData;
    };
    // Each group's object is active exactly when it belongs to `powerup`.
    void ShowFeedback(PowerupData* powerup);
    static void Reflect(auto& t) { t.Field("_feedbacks", &UIPowerupFeedback::_feedbacks); }

private:
    std::vector<FeedbackGroup> _feedbacks;
};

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
    void SetExtraCount(int value) {
        _extraAmount = value;
        Refresh();
    }
    int Amount() const { return (_powerupData ? _powerupData->Amount() : 0) + _extraAmount; }

    void OnPressed();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_powerupCount", &UIPowerupButton::_powerupCount)
            .Field("_powerupData", &UIPowerupButton::_powerupData)
            .Field("_plusIcon", &UIPowerupButton::_plusIcon)
            .Field("_idleSprite", &UIPowerupButton::_idleSprite)
            .Field("_activatedSprite", &UIPowerupButton::_activatedSprite)
            .Field("_timeSliderSprite", &UIPowerupButton::_timeSliderSprite)
            .Field("_tutorialTip", &UIPowerupButton::_tutorialTip)
            .Field("_feedback", &UIPowerupButton::_feedback)
            .Field("_hud", &UIPowerupButton::_hud)
            .Field("_buyPopup", &UIPowerupButton::_buyPopup)
            .Field("_extraAmount", &UIPowerupButton::_extraAmount);
        t.Method("OnPressed", &UIPowerupButton::OnPressed);
    }

private:
    void Refresh();
    void OnActivated();
    void OnDeactivated();

    Engine::Ref<Engine::UI::Text> _powerupCount;
    Engine::Ref<PowerupData> _powerupData;
    Engine::Ref<Engine::GameObject> _plusIcon;
    Engine::Ref<Engine::GameObject> _idleSprite, _activatedSprite;
    Engine::Ref<Engine::UI::Image> _timeSliderSprite;
    Engine::Ref<Engine::GameObject> _tutorialTip;
    Engine::Ref<UIPowerupFeedback> _feedback;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIHUD> _hud;
    Engine::Ref<UIBuyPowerupPupup> _buyPopup;
    int _extraAmount = 0;
    bool _disable = false;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Player::Powerup

namespace Engine {
// Authored as {"Feedback": "#id", "PowerupData": "@Items/..."}, both optional.
template <>
struct FieldIO<Player::Powerup::UIPowerupFeedback::FeedbackGroup> {
    using T = Player::Powerup::UIPowerupFeedback::FeedbackGroup;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<GameObject>>::Copy(target.Feedback, source.Feedback, remap);
        target.PowerupData = source.PowerupData;
    }
};
}  // namespace Engine
