/*
 * Turns two mission events into the power-up tutorial. Start looks up the configured item, puts it
 * on the list and subscribes to the event bus; the mission's start then launches one coroutine
 * that goes through the dialogs and the optional forced use. The done flag written at the end of
 * an unforced run or on a win is what makes a later Start remove the component.
 */
#include "game/player/powerups/powerup_tutorial.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"

namespace Player::Powerup {

using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Menus::UIDialogPopup;

std::vector<PowerupData*> PowerupTutorial::PowerupTutorialList() const {
    std::vector<PowerupData*> list;
    for (const Engine::Ref<PowerupData>& powerup : _powerupTutorialList) list.push_back(powerup.get());
    return list;
}

// Replaces the whole list. When this is called before Start, the component's own power-up is still
// appended after the given ones.
void PowerupTutorial::SetPowerupTutorialList(const std::vector<PowerupData*>& list) {
    _powerupTutorialList.assign(list.begin(), list.end());
}

PowerupData* PowerupTutorial::Data() {
    if (!_powerupRef) {
        ::User::Profile* profile = App::User();
        // An item of another type counts as not found. A failed search is not remembered, so the
        // next call looks again.
        _powerupRef = profile ? dynamic_cast<PowerupData*>(profile->Inventory().FindUniqueId(_powerupDataId)) : nullptr;
    }
    return _powerupRef.get();
}

void PowerupTutorial::Start() {
    PowerupData* powerup = Data();
    // Leaves before subscribing, so no mission event reaches a component that is about to go. An
    // item that cannot be found does not end the tutorial here, since the other listed power-ups
    // can still be explained.
    if ((powerup && powerup->TutorialDone()) || !App::UsePowerups) {
        Engine::Destroy(this);
        return;
    }
    if (powerup) _powerupTutorialList.emplace_back(powerup);
    if (EventManager* bus = EventManager::Instance())
        _busHook = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleNotifyEvent(ev); });
}

void PowerupTutorial::OnDestroy() { _busHook.Disconnect(); }

void PowerupTutorial::HandleNotifyEvent(const EventManager::Event& newEvent) {
    if (newEvent.eventType == EventManager::EventType::MissionStart) {
        StartCoroutine(Routine());
    } else if (newEvent.eventType == EventManager::EventType::WinMission) {
        for (const Engine::Ref<PowerupData>& powerup : _powerupTutorialList)
            if (PowerupData* listed = powerup.get()) listed->SetTutorialDone(true);
    }
}

Engine::IEnumerator PowerupTutorial::ShowDialog(UIDialogPopup* dialog, std::string key) {
    // Without a dialog the caller simply carries on, so a missing popup cannot leave the game
    // frozen.
    if (!dialog) co_return;
    // The object is watched through a handle, so a dialog destroyed while open ends the wait too.
    // The wait counts frames because the time scale is 0 here and a wait in game seconds would not
    // finish.
    Engine::Ref<Engine::GameObject> object(dialog->gameObject());
    dialog->SetInfo(key, true, nullptr);
    dialog->Show();
    while (object && object->activeSelf()) co_yield Engine::NextFrame{};
}

Engine::IEnumerator PowerupTutorial::Routine() {
    auto* screens = Engine::FindObjectOfType<UIScreenManager>();
    Engine::Ref<UIHUD> hud(screens ? screens->GetScreen<UIHUD>() : nullptr);
    Engine::Ref<UIDialogPopup> dialog(screens ? screens->GetPopup<UIDialogPopup>() : nullptr);
    Engine::Ref<PowerupControl> control(Engine::FindObjectOfType<PowerupControl>());
    // This wait runs in game time, so it has to come before the freeze below.
    if (_showPowerupDelay > 0.0f) co_await Engine::WaitForSeconds{_showPowerupDelay};

    // Read after the delay, so it is the scale in force right before the freeze: a mission running
    // at 0.5 by then goes back to 0.5.
    const float foundScale = Engine::Time::timeScale();
    Engine::Time::set_timeScale(0.0f);
    if (_showIntroTutorial) co_await ShowDialog(dialog.get(), "PowerupsIntro");
    // Handles taken first: the list may be replaced while a dialog shows.
    const std::vector<Engine::Ref<PowerupData>> list = _powerupTutorialList;
    for (const Engine::Ref<PowerupData>& powerup : list) {
        PowerupData* listed = powerup.get();
        // Tested right before each dialog, so a power-up marked done while an earlier dialog was
        // open is skipped.
        if (listed && !listed->TutorialDone()) co_await ShowDialog(dialog.get(), listed->TutorialKey());
    }
    // The buttons appear only after the last dialog, and before the forced branch points at one of
    // them.
    if (UIHUD* display = hud.get()) display->SetEnablePowerups(true);

    if (!_forceUsePowerup) {
        for (const Engine::Ref<PowerupData>& powerup : list)
            if (PowerupData* listed = powerup.get()) listed->SetTutorialDone(true);
    } else if (PowerupData* forced = Data()) {
        Engine::Ref<PowerupData> forcedRef(forced);
        UIHUD* display = hud.get();
        if (display) display->ShowPowerupTip(forced);
        // The tutorial flag and the extra use are set before the wait and taken back after it, so
        // they hold just until the power-up starts.
        if (PowerupControl* controller = control.get()) controller->SetIsOnTutorial(true);
        if (display) {
            display->SetPowerupExtra(forced, 1);
            display->SetBlockInput(true);
        }
        // Set to 0 once more: had a dialog or a display call changed the scale, the mission would
        // run on while the player is held at the button.
        Engine::Time::set_timeScale(0.0f);
        while (forcedRef && !forcedRef->Executing()) co_yield Engine::NextFrame{};
        // The display is fetched again from its handle, since it may have gone during the wait.
        if (UIHUD* display = hud.get(); display && forcedRef) display->SetPowerupExtra(forcedRef.get(), 0);
        if (PowerupControl* controller = control.get()) controller->SetIsOnTutorial(false);
    } else {
        HVFramework::Util::Utils::LogError(gameObject(), "Forced power-up tutorial: no power-up item \"" + _powerupDataId +
                                                             "\"; the forced use is skipped",
                                           this);
    }

    // Every branch ends here, so the time scale, the tip and the input block are reset even when
    // no use was forced.
    Engine::Time::set_timeScale(foundScale);
    if (UIHUD* display = hud.get()) {
        display->ShowPowerupTip(nullptr);
        display->SetBlockInput(false);
    }
}

}  // namespace Player::Powerup
