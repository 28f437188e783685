#pragma once
// Player::Powerup::PowerupTutorial: the in-mission introduction of power-ups, on the level controller's
// object. Placed by a mission's author (a power-up's introduction level, usually forcing one free use)
// or added by the power-up controller when a power-up's explanation is due (one power-up, not forced).
//
// At the mission start (after `_showPowerupDelay` seconds of game time) it freezes the game by holding
// the engine's time scale at 0, shows the introduction dialog ("PowerupsIntro") when asked and one
// dialog per listed power-up whose tutorial is not done, then shows the power-up buttons. Not forced,
// it marks every listed power-up done. Forced, it points at its power-up's button with every other
// control blocked, gives that button one free use and waits until the power-up runs. Finally it puts
// back the scale it found and unblocks the display. A win marks every listed power-up done, so a lost
// forced tutorial shows again next time. A forced tutorial whose `_powerupDataId` names no power-up
// item logs one error and skips the forced use: nothing it could wait for would ever start.
//
// Authored: "_powerupDataId", "_showPowerupDelay", "_showIntroTutorial" (default false),
// "_forceUsePowerup" (default true).
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/event_manager.hpp"
#include "game/player/powerups/powerup_control.hpp"

namespace Kestrova::UI::Menus {
class UIDialogPopup;
}

namespace Player::Powerup {

class PowerupTutorial : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_powerupDataId", &PowerupTutorial::_powerupDataId)
            .Field("_showPowerupDelay", &PowerupTutorial::_showPowerupDelay)
            .Field("_showIntroTutorial", &PowerupTutorial::_showIntroTutorial)
            .Field("_forceUsePowerup", &PowerupTutorial::_forceUsePowerup);
    }

    std::vector<PowerupData*> PowerupTutorialList() const;
    void SetPowerupTutorialList(const std::vector<PowerupData*>& list);
    bool ForceUsePowerup() const { return _forceUsePowerup; }
    void SetForceUsePowerup(bool value) { _forceUsePowerup = value; }
    bool ShowIntroTutorial() const { return _showIntroTutorial; }
    void SetShowIntroTutorial(bool value) { _showIntroTutorial = value; }

    // MissionStart starts the routine; WinMission marks every listed power-up done.
    void HandleNotifyEvent(const EventManager::Event& newEvent);

    void Start() override;
    void OnDestroy() override;

private:
    // The item named by `_powerupDataId` when it is a power-up item, cached once found.
    PowerupData* Data();
    Engine::IEnumerator Routine();
    // Shows the key split into title and text and waits until the player has closed the dialog.
    static Engine::IEnumerator ShowDialog(Kestrova::UI::Menus::UIDialogPopup* dialog, std::string key);

    std::string _powerupDataId;
    float _showPowerupDelay = 0.0f;
    bool _showIntroTutorial = false;
    Engine::Ref<PowerupData> _powerupRef;
    std::vector<Engine::Ref<PowerupData>> _powerupTutorialList;
    bool _forceUsePowerup = true;
    Engine::Connection _busHook;
};

}  // namespace Player::Powerup
