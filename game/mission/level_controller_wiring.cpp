// The controller's wiring: the screens' and the head-up display's events, pause and resume with the
// scene's sounds, the briefing and pause texts, the mission texts, and the profile's weapon and
// experience-level changes during a mission.
#include <algorithm>
#include <cctype>

#include "engine/localization/localization.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_briefing.hpp"
#include "game/mission/ui/ui_level_up.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_paused.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "framework/time/game_time.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_focus.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

using Kestrova::UI::Game::GameScreen::UIBriefing;
using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UIPaused;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::Popups::UILevelUp;

// ---- texts ----

std::string LevelController::MissionText(const std::string& key) const { return Engine::Localization::Get(_lvCode + key); }

std::string LevelController::UpperMissionText(const std::string& key) const { return UpperText(MissionText(key)); }

std::string LevelController::UpperText(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and a plain char can be
    // negative for bytes outside ASCII, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool LevelController::ExistsMissionText(const std::string& key) const { return Engine::Localization::Has(_lvCode + key); }

std::string LevelController::GetWinMessage() const { return UpperMissionText("Win"); }

std::string LevelController::GetLostTip() const {
    LevelData* level = Data();
    // The second tip is optional per mission and needs at least two recent fails: one still gives
    // LostTip. Fail asks for the tip before it records the current loss on the level.
    if (ExistsMissionText("LostTip2") && level && level->NumberOfRecentFails() > 1) return MissionText("LostTip2");
    return MissionText("LostTip");
}

// ---- connections ----

void LevelController::ConnectEvents() {
    // References that are already set are kept; the scene is searched only for empty ones. The
    // manager has to be found first, because the connect calls below take their screens from it.
    if (!_screenManager) _screenManager = Engine::FindObjectOfType<UIScreenManager>(true);
    if (!_winMission) _winMission = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIWinMission>(true);
    if (!_lostMission) _lostMission = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UILostMission>(true);
    ConnectHUDEvents();
    ConnectGamePlayEvents();
    ConnectMissionInfoEvents();
}

void LevelController::ConnectHUDEvents() {
    UIScreenManager* manager = _screenManager.get();
    _hud = manager ? manager->GetScreen<UIHUD>() : nullptr;
    UIHUD* hud = _hud.get();
    if (!hud) return;
    // The handlers capture handles and test them on every event, so a press that arrives after the
    // shooter or the focus has gone does nothing.
    Engine::Ref<Player::CharacterShooter> shooter = _player;
    Engine::Ref<Player::CharacterFocus> focus = _focus;
    // Focus is optional: without it the fire button still shoots through the two subscriptions
    // below.
    if (focus) {
        _hudConnections.push_back(hud->FireUp.Subscribe([focus] { if (focus) focus->FocusEnd(); }));
        _hudConnections.push_back(hud->FireDown.Subscribe([focus] { if (focus) focus->FocusStart(); }));
    }
    _hudConnections.push_back(hud->FireUp.Subscribe([shooter] { if (shooter) shooter->ShootUp(); }));
    _hudConnections.push_back(hud->FireDown.Subscribe([shooter] { if (shooter) shooter->ShootDown(); }));
    // The aim camera is asked for at each event instead of being stored, so the handlers follow
    // whatever camera the shooter has at that moment.
    auto camera = [shooter]() -> Player::CameraMovement* { return shooter ? shooter->AimCamera() : nullptr; };
    _hudConnections.push_back(hud->ToggledZoom.Subscribe([camera] { if (auto* c = camera()) c->IncreaseZoomLevel(); }));
    _hudConnections.push_back(hud->Recalibrate.Subscribe([camera] { if (auto* c = camera()) c->CalibrateAndReset(); }));
    _hudConnections.push_back(hud->AimBegin.Subscribe([camera](int id) { if (auto* c = camera()) c->AimBegin(id); }));
    _hudConnections.push_back(hud->AimEnd.Subscribe([camera](int id) { if (auto* c = camera()) c->AimEnd(id); }));
    _hudConnections.push_back(hud->Paused.Subscribe([this] { OnPause(); }));
    if (Player::Powerup::PowerupControl* control = shooter ? shooter->PowerupControl() : nullptr) {
        Engine::Ref<Player::Powerup::PowerupControl> held(control);
        _hudConnections.push_back(hud->ActivatePowerup.Subscribe([held](Player::Powerup::PowerupData* powerup) {
            if (held) held->ActivatePowerup(powerup);
        }));
    }
}

void LevelController::ConnectGamePlayEvents() {
    if (Player::CharacterShooter* shooter = _player.get()) {
        _gamePlayConnections.push_back(shooter->CurrentAmmoChanged.Subscribe([this](int32_t ammo) {
            // The head-up display is looked up when the ammo changes, so this relies on
            // ConnectHUDEvents having set _hud, which ConnectEvents calls first.
            if (_hud) _hud->SetAmmoInfo(ammo);
        }));
    }
    UIScreenManager* manager = _screenManager.get();
    _paused = manager ? manager->GetScreen<UIPaused>() : nullptr;
    if (UIPaused* paused = _paused.get()) {
        _gamePlayConnections.push_back(paused->Resume.Subscribe([this] { OnResume(); }));
        // Retry and quit from the pause menu share the handlers of the end screens, including the
        // energy check and the guard against a second quit.
        _gamePlayConnections.push_back(paused->Retry.Subscribe([this] { OnRetry(); }));
        _gamePlayConnections.push_back(paused->Menu.Subscribe([this] { OnQuit(); }));
    }
}

void LevelController::ConnectMissionInfoEvents() {
    UIScreenManager* manager = _screenManager.get();
    _briefing = manager ? manager->GetScreen<UIBriefing>() : nullptr;
    if (UIBriefing* briefing = _briefing.get())
        _missionInfoConnections.push_back(briefing->StartMission.Subscribe([this] { OnStartMission(); }));
    ConnectEndScreenEvents();
}

// Many of these handlers capture the controller itself, so they must be gone before it is.
// _winNext lives outside the lists and needs its own disconnect.
void LevelController::DisconnectEvents() {
    _hudConnections.clear();
    _gamePlayConnections.clear();
    _missionInfoConnections.clear();
    _endScreenConnections.clear();
    _winNext.Disconnect();
}

// ---- briefing and pause ----

void LevelController::ShowBriefing() {
    Mission::TopBar().SetViewState(Mission::ITopBar::CurrentTopBarViewState::Default);
    UIBriefing* briefing = _briefing.get();
    if (!briefing) return;
    briefing->SetInfo(UpperMissionText("Title"), UpperMissionText("Brief"), MissionText("BriefFull"));
    if (_screenManager) _screenManager->ShowScreen<UIBriefing>();
    briefing->SetStartButtonEnabled(true);
}

void LevelController::OnPause() {
    // Only a running mission can be paused. This also stops a second pause from recording the
    // sounds again while the first is still in effect.
    if (_state != LevelState::Sniping) return;
    for (Engine::AudioSource* source : Engine::FindObjectsOfType<Engine::AudioSource>()) {
        // Sources that are silent now are not recorded, otherwise OnResume would start sounds that
        // were not playing. The two lists grow together, so one index finds a source and its
        // position.
        if (!source->isPlaying()) continue;
        audioSources.emplace_back(source);
        audioTime.push_back(source->time());
        source->Pause();
    }
    SetState(LevelState::Paused);
    ShowPause();
    GameTime::Pause();
}

void LevelController::ShowPause() {
    UIPaused* paused = _paused.get();
    if (!paused) return;
    paused->SetInfo(UpperMissionText("Brief"), MissionText("BriefFull"));
    if (_screenManager) _screenManager->ShowScreen<UIPaused>();
}

void LevelController::OnResume() {
    SetState(LevelState::Sniping);
    for (size_t i = 0; i < audioSources.size(); ++i) {
        Engine::AudioSource* source = audioSources[i].get();
        // A source destroyed during the pause is skipped by index rather than erased, which keeps
        // the remaining sources matched to their times.
        if (!source) continue;
        source->Play();
        // The position is put back once the source plays again: a sound paused at 3.2 seconds goes
        // on from 3.2.
        source->set_time(audioTime[i]);
    }
    // Both lists are emptied so that the next pause starts afresh and does not bring back sounds
    // from this one.
    audioSources.clear();
    audioTime.clear();
    if (_screenManager) _screenManager->ShowScreen<UIHUD>();
    // The player may be holding the device differently after the pause, so aiming takes a new
    // reference.
    if (Player::CameraMovement* camera = _player ? _player->AimCamera() : nullptr) camera->CalibrateAccelerometer();
    GameTime::Resume();
}

// ---- profile changes ----

void LevelController::OnWeaponChanged(WeaponDatas::WeaponData*, WeaponDatas::WeaponData* selected) {
    // A mission that sets its own weapon ignores the profile's selection, and choosing the same
    // weapon again raises no event.
    if (!selected || _playerWeaponOverride || selected == _playerSelectedWeapon.get()) return;
    // The old weapon is read before the handle is overwritten, since listeners are told both.
    WeaponDatas::WeaponData* previous = _playerSelectedWeapon.get();
    _playerSelectedWeapon = selected;
    if (_hud) _hud->SetClipSize(selected->UpgradedParamsMods().ClipSize());
    MissionWeaponChanged.Invoke(previous, selected);
}

void LevelController::HandleXPLevelChanged(int32_t, int32_t newLevel, const RewardsData::Info& reward) {
    UILevelUp* popup = _levelUp.get();
    // Without the popup _leveledUp stays false, and ShowEndLevelPopups then skips the level-up
    // step.
    if (!popup) return;
    // A gain of several levels may come as more than one change (the rewards of one level can raise it
    // again); the popup shows the highest level and everything the mission's gains paid.
    _levelUpLevel = std::max(_levelUpLevel, newLevel);
    // The first change sets the sum and later ones add to it, which is why _leveledUp is raised
    // only afterwards. A change to level 5 followed by one to level 6 shows level 6 with both
    // rewards added together.
    _levelUpReward = _leveledUp ? _levelUpReward + reward : reward;
    popup->SetInfo(_levelUpLevel, _levelUpReward);
    _leveledUp = true;
}
