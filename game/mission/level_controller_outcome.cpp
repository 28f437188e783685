// The controller's outcome: target and headshot bookkeeping, the bus's win and fail events, the outcome
// step two updates after a result, Win (rewards, the kill camera) and Fail (the lost screen's texts).
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/transform.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_region_unlock_popup.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/kill_cam_face.hpp"
#include "game/player/weapon.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

// Empty handles go out together with the target. A target object that was destroyed without being
// reported would otherwise keep the list from ever becoming empty and so block the win: from A, an
// empty handle and B, removing A leaves just B.
void RemoveTarget(std::vector<Engine::Ref<Engine::GameObject>>& targets, Engine::GameObject* target) {
    std::erase_if(targets, [target](const Engine::Ref<Engine::GameObject>& t) { return !t || t.get() == target; });
}

}  // namespace

// ---- targets and headshots ----

void LevelController::OnTargetEliminated(Engine::GameObject* target, bool headshot) {
    // The headshot is counted before listeners hear of the elimination, and the count they receive
    // no longer includes this target.
    if (headshot) ComputeHeadshot();
    RemoveTarget(_targets, target);
    TargetEliminated.Invoke(target, TargetCount());
    if (_winOnTargetZero && _targets.empty()) StartCoroutine(WinAfterFrame());
}

Engine::IEnumerator LevelController::WinAfterFrame() {
    co_await Engine::NextFrame{};
    // The win is held back a frame so that whatever else the same shot caused is settled first. If
    // a failure has moved the state on from Sniping by then, no win is raised.
    if (_state != LevelState::Sniping) co_return;
    if (_showKillCamOnEndLevel)
        EventManager::ThrowEvent(EventManager::EventType::WinMission, nullptr, {"KillCam"});
    else
        EventManager::ThrowEvent(EventManager::EventType::WinMission);
}

// A target that leaves without being eliminated shortens the list too, but emptying the list this
// way does not win the mission.
void LevelController::OnTargetRemoved(Engine::GameObject* target) {
    RemoveTarget(_targets, target);
    TargetRemoved.Invoke(target, TargetCount());
}

void LevelController::ComputeHeadshot() {
    ++_headshots;
    if (::User::Profile* profile = App::User()) profile->RegisterHeadShot();
    HeadshotScored.Invoke();
}

// ---- bus events ----

void LevelController::LookAt(Engine::GameObject* sender) {
    if (!sender || !_player) return;
    if (Player::CameraMovement* camera = _player->AimCamera()) camera->LookTo(sender->transform());
}

bool LevelController::IsBiologicalType() {
    ::User::Profile* profile = App::User();
    // Without a profile or a selected region the answer is false, and the Killed event then shows
    // blood.
    RegionData* region = profile ? profile->Regions().Selected() : nullptr;
    return region && region->SelectedLevelType() == LevelData::Type::Repetition && region->SelectedRepetitionIndex() == 2;
}

void LevelController::HandleNoityEvent(const EventManager::Event& ev) {
    Engine::GameObject* sender = ev.sender.get();
    switch (ev.eventType) {
        case EventManager::EventType::Killed:
            // Once the lost screen is up, further Killed events are dropped, so they cannot turn
            // the camera or replace the recorded cause.
            if (_lostMission && _lostMission->gameObject()->activeInHierarchy()) return;
            LookAt(sender);
            if (!IsBiologicalType()) {
                if (_hud) _hud->SetShowBlood(true);
                if (_lostMission) _lostMission->ShowBlood(true);
            }
            _resultParameter = "Killed";
            // Unlike FailMission, which only records its result for LevelEnding to act on, this
            // fails the mission immediately.
            Fail(std::string("Killed"), false);
            return;
        case EventManager::EventType::WinMission:
            // A pending failure stays; its kill-camera parameter still switches the state.
            if (_result == MissionResultState::None) _result = MissionResultState::Win;
            // The presence of a parameter is what counts, not its text. Leaving Sniping here also
            // makes OnPause refuse, so the game cannot be paused between the winning shot and the
            // kill camera.
            if (_resultParameter.empty() && !ev.parameters.empty()) {
                _resultParameter = "KillCam";
                SetState(LevelState::KillCam);
            }
            return;
        case EventManager::EventType::FailMission:
            // A failure replaces a pending win, while a win never replaces a pending failure: when
            // both arrive before LevelEnding, the mission is lost in either order.
            _result = MissionResultState::Fail;
            if (ev.parameters.empty()) return;
            _resultParameter = ev.parameters.front();
            if (sender && (_resultParameter == "BombExploded" || _resultParameter == "Killed")) {
                LookAt(sender);
                GameTime::set_TimeScale(0.0f);
            }
            return;
        case EventManager::EventType::HighlightKiller:
            LookAt(sender);
            _resultParameter = "InnocentKilled";
            Fail(std::string("InnocentKilled"), false);
            GameTime::set_TimeScale(0.0f);
            return;
        default:
            return;
    }
}

// _resultParameter has two meanings: after a win, any text asks for the kill camera; after a
// failure it is the key of the message, and empty means that no cause was given.
void LevelController::LevelEnding() {
    if (_result == MissionResultState::Win) Win(!_resultParameter.empty());
    if (_result == MissionResultState::Fail)
        Fail(_resultParameter.empty() ? std::nullopt : std::optional<std::string>(_resultParameter), false);
}

// ---- win ----

void LevelController::Win(bool showKillCam) {
    LevelData* level = Data();
    ::User::Profile* profile = App::User();
    if (level) level->SetRecentHeadshots(_headshots);
    const RewardsData::Info reward = level ? level->MissionReward() : RewardsData::Info{};
    if (_winMission) _winMission->SetInfo(UpperMissionText("Title"), GetWinMessage(), reward);
    if (profile && level) profile->ApplyReward(*level);
    if (Hub::IFinishLevelRewardVideoInteractor* hook = App::FinishLevelRewardVideoInteractor())
        hook->SetReward(reward.SoftCurrency() + HeadshotsReward());
    Engine::Connection unlocked;
    // The subscription has to be in place before level->Win(), the step during which a region can
    // be unlocked. It is cut again at the end of this method, so unlocks at other times do not set
    // the flag that ShowEndLevelPopups reads.
    if (profile)
        unlocked = profile->Regions().RegionUnlocked.Subscribe([this](RegionData& region) {
            _unlockedWord = true;
            _unlockedRegionTitle = region.Title();
            using Kestrova::UI::Game::Popups::UIRegionUnlockPopup;
            if (auto* popup = _screenManager ? _screenManager->GetPopup<UIRegionUnlockPopup>() : nullptr)
                popup->SetInfo(_unlockedRegionTitle);
        });
    if (level && !level->IsTournament()) Mission::LevelAnalytics().WinLevel(*level);
    if (level) level->Win();
    if (level && profile && level->LevelType() == LevelData::Type::Special)
        profile->SpecialFinished = dynamic_cast<SpecialLevelData*>(level);
    // Both branches end in OnKillCamFinished, which alone opens the win or tournament screen; the
    // kill camera merely delays it.
    if (showKillCam)
        StartKillCam();
    else
        OnKillCamFinished();
    unlocked.Disconnect();
    // Saving comes after the reward and the win have been applied, so both are part of the save.
    App::SaveGame();
    OnWin.Invoke();
}

// There are three ways through: no camera, or a weapon that disables it, finishes a frame later; a
// camera with nothing to follow finishes at once; otherwise the camera's own finished event ends
// it.
void LevelController::StartKillCam() {
    WeaponDatas::WeaponData* weapon = PlayerWeapon();
    Engine::GameObject* rig = _killCamInstance.get();
    Player::IKillCamera* camera = rig ? rig->GetComponent<Player::IKillCamera>() : nullptr;
    if (!camera || (weapon && weapon->DisableKillCam())) {
        if (!camera && !(weapon && weapon->DisableKillCam()))
            Engine::Debug::Log("LevelController: no kill camera for this mission; going on to the win screens");
        StartCoroutine(KillCamFinishedAfterFrame());
        return;
    }
    if (_hud) _hud->ShowKillCam();
    rig->SetActive(true);
    // The empty list lets the code below run unchanged when there is no player.
    static const std::vector<Player::CharacterShooter::HitInfo> kNoHits;
    const auto& hits = _player ? _player->LastHits() : kNoHits;
    for (const auto& hit : hits)
        if (Person::Person* person = hit.Person.get()) person->SetIsOnKillCam(true);
    Engine::Collider* first = hits.empty() ? nullptr : hits.front().Collider.get();
    Player::Weapon* gun = _player ? _player->Weapon() : nullptr;
    // A usable gun also implies a player, which is why the calls on _player inside the branch need
    // no test of their own.
    const bool follow = first && gun && gun->Muzzle();
    if (follow) {
        camera->Show(gun->Muzzle(), first->transform(), hits.front().LocalPoint);
        _player->ShowKillCam(first->transform());
    }
    // This must come before the early finish below: OnKillCamFinished sets Ended, and setting
    // KillCam after it would reopen a finished mission.
    SetState(LevelState::KillCam);
    EventManager::ThrowEvent(EventManager::EventType::KillCamStart);
    // Nothing to follow: the camera would never finish, so it ends here.
    if (!follow) {
        OnKillCamFinished();
        return;
    }
    _killCamFinished = camera->FinishedEvent().Subscribe([this] { OnKillCamFinished(); });
}

Engine::IEnumerator LevelController::KillCamFinishedAfterFrame() {
    co_await Engine::NextFrame{};
    OnKillCamFinished();
}

void LevelController::OnKillCamFinished() {
    // With the state at Ended, a Fail that arrives from now on returns without effect, so a won
    // mission cannot turn into a lost one behind its end screens.
    SetState(LevelState::Ended);
    _killCamFinished.Disconnect();
    EventManager::ThrowEvent(EventManager::EventType::KillCamEnded);
    LevelData* level = Data();
    // A tournament has its own end screen, and a time event level gets no win screen from here. A
    // mission without level data is treated like an ordinary one.
    if (level && level->IsTournament())
        ShowTournamentEndScreen(true);
    else if (!level || level->LevelType() != LevelData::Type::TimeEvent)
        StartCoroutine(ShowWinScreen());
    LevelEnded.Invoke();
}

// ---- fail ----

void LevelController::Fail(const std::optional<std::string>& failMessage, bool isCheat) {
    // The first ending stands. A direct failure also sets _result to Fail, so LevelEnding may call
    // this again for the same loss, and without this test the level would be failed twice.
    if (_state == LevelState::Ended) return;
    if (_state == LevelState::KillCam && _player) _player->ShowFeedbacks(false);
    SetState(LevelState::Ended);
    _result = MissionResultState::Fail;
    LevelData* level = Data();
    if (level) level->SetRecentHeadshots(_headshots);
    std::string tip = GetLostTip();
    // The sight conditions replace the mission's own tip: ballistics with wind gives
    // DistanceWindTip, ballistics without wind DistanceTip, and wind alone WindTip. With neither,
    // the tip from GetLostTip stays.
    if (ShowWindDistanceTip) {
        if (_useBallistics)
            tip = Engine::Localization::Get(_wind != 0.0f ? "DistanceWindTip" : "DistanceTip");
        else if (_wind != 0.0f)
            tip = Engine::Localization::Get("WindTip");
    }
    const std::string key = failMessage.value_or("TargetLost");
    if (_lostMission) _lostMission->SetInfo(UpperText(Engine::Localization::Get(key)), tip);
    // A failure by cheat is not recorded on the level, yet the event, the analytics and the end
    // screen follow as for any other loss.
    if (level && !isCheat) level->Fail();
    if (level && !level->IsTournament()) Mission::LevelAnalytics().LoseLevel(*level, key);
    // Listeners get the message as it was passed in, not the TargetLost fallback, so they can tell
    // a loss without a stated cause.
    OnFail.Invoke(failMessage);
    if (level && level->IsTournament())
        ShowTournamentEndScreen(false);
    else
        StartCoroutine(ShowFailScreen());
}

void LevelController::SetFail(const std::string& failMessage, bool isCheat) {
    // An empty text counts as no message, so the lost screen shows the TargetLost text instead of
    // looking up an empty key.
    Fail(failMessage.empty() ? std::nullopt : std::optional<std::string>(failMessage), isCheat);
}
