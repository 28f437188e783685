#pragma once
// Kestrova::UI::Game::GameScreen::UIHUD: the in-level head-up display, a screen of "UIGameUI" and the one
// place where the player's touches on the controls become input events, which the mission controller
// wires to the shooter, the aim camera, the pause and the power-ups. So far it carries its input events,
// the layout by hand, the ammunition clip, the objective line, the blood overlay and the kill-camera
// view; the zoom labels, photo, panels, messages and warnings come with the rest of the display.
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace Player::Powerup {
class PowerupData;
}

namespace Kestrova::UI::Game::GameScreen {

class UIHUDClip;

class UIHUD : public Engine::Behaviour {
public:
    Engine::Event<> ReloadPressed;
    Engine::Event<> FireDown;
    Engine::Event<> FireUp;
    Engine::Event<> ToggledZoom;
    Engine::Event<> Recalibrate;
    Engine::Event<> Paused;
    Engine::Event<> ZoomChanged;
    Engine::Event<> Focused;
    Engine::Event<int> AimBegin;
    Engine::Event<int> AimEnd;
    Engine::Event<Player::Powerup::PowerupData*> ActivatePowerup;

    // Layout by hand: one root active, the zoom slider, the clips and shoot buttons by the blocks.
    void UpdateUI();
    // Forward to the clip of the current hand's layout only.
    void SetAmmoInfo(int32_t count);
    void SetClipSize(int32_t clipSize);
    // An empty text hides the objective line; any other shows it.
    void ShowObjective(const std::string& targetDesc);
    // Shows or hides the blood's screen part; the overlay's tweens stop and its alpha returns to 1.
    void ShowBlood(bool show);
    void CloseBlood();
    // Strips the controls while the kill camera runs.
    void ShowKillCam();

    // Control handlers.
    void OnFireDown() { FireDown.Invoke(); }
    void OnFireUp();
    void OnPause() { Paused.Invoke(); }
    void OnActivatePowerup(Player::Powerup::PowerupData* powerupData) { ActivatePowerup.Invoke(powerupData); }

    Engine::GameObject* Blood() const { return _blood.get(); }

    static void Reflect(auto& t) {
        t.Field("_leftModeObject", &UIHUD::_leftModeObject)
            .Field("_rightModeObject", &UIHUD::_rightModeObject)
            .Field("_hudClip", &UIHUD::_hudClip)
            .Field("_hudClip2", &UIHUD::_hudClip2)
            .Field("_shootButton", &UIHUD::_shootButton)
            .Field("_shootButton2", &UIHUD::_shootButton2)
            .Field("_objectiveLabelGroup", &UIHUD::_objectiveLabelGroup)
            .Field("_objectiveLabel", &UIHUD::_objectiveLabel)
            .Field("_zoomSlider", &UIHUD::_zoomSlider)
            .Field("_pauseButton", &UIHUD::_pauseButton)
            .Field("_messages", &UIHUD::_messages)
            .Field("_photoGroup", &UIHUD::_photoGroup)
            .Field("_powerupGroup", &UIHUD::_powerupGroup)
            .Field("_powerupGroup2", &UIHUD::_powerupGroup2)
            .Field("_blood", &UIHUD::_blood)
            .Field("_bloodScreen", &UIHUD::_bloodScreen)
            .Method("OnFireDown", &UIHUD::OnFireDown)
            .Method("OnFireUp", &UIHUD::OnFireUp)
            .Method("OnPause", &UIHUD::OnPause);
    }

    void Awake() override;
    void OnEnable() override;

private:
    UIHUDClip* CurrentClip() const;

    Engine::Ref<Engine::GameObject> _leftModeObject, _rightModeObject;
    Engine::Ref<UIHUDClip> _hudClip, _hudClip2;
    Engine::Ref<Engine::GameObject> _shootButton, _shootButton2;
    Engine::Ref<Engine::GameObject> _objectiveLabelGroup;
    Engine::Ref<Engine::UI::Text> _objectiveLabel;
    Engine::Ref<Engine::GameObject> _zoomSlider, _pauseButton, _messages, _photoGroup;
    Engine::Ref<Engine::GameObject> _powerupGroup, _powerupGroup2;
    Engine::Ref<Engine::GameObject> _blood, _bloodScreen;

    bool _canShowShoot = false;
    bool _blockZoom = false;
    bool _blockShoot = false;
    bool _zoomEnabled = true;
    Engine::Connection _pauseClick;
};

}  // namespace Kestrova::UI::Game::GameScreen
