/*
 * Prepares the level's power-ups and passes on their use. Start runs a coroutine that resolves the
 * authored ids against the user's profile, stops leftovers, adds a tutorial that is due and, once
 * the briefing is over, sets whether the HUD offers power-ups. ActivatePowerup is the separate way
 * in for using one, and StopAll ends them when the kill camera starts or the level ends.
 */
#include "game/player/powerups/powerup_control.hpp"

#include "game/mission/level_controller.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/powerups/powerup_tutorial.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"

namespace Player::Powerup {

using LevelState = LevelController::LevelState;

void PowerupControl::Start() { StartCoroutine(StartRoutine()); }

Engine::IEnumerator PowerupControl::StartRoutine() {
    LevelController* level = LevelController::Instance();
    if (!App::UsePowerups || !level || level->DisablePowerups()) {
        // Where power-ups are off the component removes itself, before it has subscribed to
        // anything.
        Engine::Destroy(this);
        co_return;
    }
    // Must precede StopAll, which walks the references filled here.
    Resolve();
    _stateConnection = level->StateChanged.Subscribe([this](LevelState) {
        LevelController* current = LevelController::Instance();
        if (current && (current->State() == LevelState::KillCam || current->State() == LevelState::Ended)) StopAll();
    });
    // A power-up may still run from an earlier level through its shared asset.
    StopAll();
    // A tutorial component added to the level during this frame is thus seen by the check in
    // AddDueTutorial.
    co_await Engine::WaitForEndOfFrame{};
    AddDueTutorial();
    // The button rule applies once play starts (the start of play raises no state change).
    co_await Engine::WaitUntil{[] {
        LevelController* current = LevelController::Instance();
        // A vanished level also ends the wait; the code after it tests for that again.
        return !current || current->State() != LevelState::Briefing;
    }};
    LevelController* current = LevelController::Instance();
    if (current && current->State() == LevelState::Sniping)
        if (Kestrova::UI::Game::GameScreen::UIHUD* hud = current->HUD()) hud->SetEnablePowerups(ButtonRule());
}

// An id that is not found still adds an empty reference, so index i keeps pairing a power-up with
// its tutorial level.
void PowerupControl::Resolve() {
    _powerupRefs.clear();
    _tutorialLevelRefs.clear();
    ::User::Profile* profile = App::User();
    for (const std::string& id : _powerupIds)
        _powerupRefs.emplace_back(profile ? dynamic_cast<PowerupData*>(profile->Inventory().FindUniqueId(id)) : nullptr);
    for (const std::string& id : _tutorialLevelIds)
        _tutorialLevelRefs.emplace_back(profile ? profile->Regions().FindUniqueIdLevel(id) : nullptr);
}

void PowerupControl::AddDueTutorial() {
    LevelController* level = LevelController::Instance();
    // An authored tutorial (a power-up's introduction level) speaks for itself.
    if (!level || level->GetComponent<PowerupTutorial>()) return;
    ::User::Profile* profile = App::User();
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* normals = first ? first->NormalLevels() : nullptr;
    LevelData* top = normals ? normals->Top() : nullptr;
    const int32_t reached = top ? top->Number() : 0;
    for (std::size_t i = 0; i < _powerupRefs.size(); ++i) {
        PowerupData* powerup = _powerupRefs[i].get();
        if (!powerup || powerup->TutorialDone()) continue;
        LevelData* introduction = i < _tutorialLevelRefs.size() ? _tutorialLevelRefs[i].get() : nullptr;
        // Due once the top normal level of the first region is above 6, or the introduction level
        // is completed: at 6 the introduction is still needed, at 7 it is not.
        if (reached <= 6 && !(introduction && introduction->IsCompleted())) continue;
        auto* tutorial = level->gameObject()->AddComponent<PowerupTutorial>();
        tutorial->SetPowerupTutorialList({powerup});
        tutorial->SetForceUsePowerup(false);
        // One tutorial per level at most; the first power-up due in list order wins.
        return;
    }
}

void PowerupControl::StopAll() {
    for (const Engine::Ref<PowerupData>& powerup : _powerupRefs)
        if (powerup) powerup->Stop();
}

// True once the first tutorial level is completed, or when the first region's top special level
// has a number of 3 or more. Missing data counts as not reached.
bool PowerupControl::ButtonRule() const {
    if (!_tutorialLevelRefs.empty() && _tutorialLevelRefs[0] && _tutorialLevelRefs[0]->IsCompleted()) return true;
    ::User::Profile* profile = App::User();
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* specials = first ? first->SpecialLevels() : nullptr;
    LevelData* top = specials ? specials->Top() : nullptr;
    return top && top->Number() > 2;
}

void PowerupControl::ActivatePowerup(PowerupData* powerup) {
    if (!powerup) return;
    // During a tutorial the power-up runs its tutorial variant, and PowerUpUsed is not raised.
    if (_isOnTutorial) {
        powerup->TutorialExecute(*this);
        return;
    }
    powerup->Execute(*this);
    if (PowerUpUsed.HasListeners()) PowerUpUsed(powerup);
}

}  // namespace Player::Powerup
