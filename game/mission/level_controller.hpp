#pragma once
// LevelController: the one controller of a mission scene. It owns the mission's state (Briefing,
// Sniping, KillCam, Ended, Paused) and outcome, the registries through which the scene's persons,
// targets, hittable objects, flee points and waypoints announce themselves, the level's wind and
// ballistics settings, and the wiring between the player's shooter, the head-up display, the in-level
// screens of "UIGameUI" and the player's profile. Nearly every mission component reaches it through
// the static Instance, set when it wakes and cleared when it is destroyed.
//
// level_controller.cpp holds its wake-up, loading, start of play, per-frame update, registries and
// settings; level_controller_wiring.cpp the screen and input wiring, pause and resume and the mission
// texts; level_controller_outcome.cpp the outcome: target and headshot bookkeeping, the bus's win and
// fail events, the delayed outcome step, Win with its rewards and the kill camera, Fail with the lost
// screen's texts.
//
// Outcome choices: a mission whose kill camera is missing (no asset named, or a rig without a camera)
// ends the kill camera a frame later, as a weapon with the kill camera disabled does; a kill camera
// with no hit to follow (an empty last hit list, or a first hit whose collider is gone) ends at once,
// so the mission never stays in KillCam.
//
// Choices: pause is taken only in Sniping (a pause after a failure would put Sniping back after Ended
// and let the timer fail again); the sources paused by the pause screen are forgotten after the resume;
// destruction also resumes game time at scale 1, so a quit from the pause screen leaves no pause behind.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/state/app/hub_records.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/mission_info.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "game/state/rewards/rewards_data.hpp"

class RunawayPoint;
namespace RandomMission {
class LinkedWaypoint;
}
namespace WeaponDatas {
class WeaponData;
}
namespace Player {
class CharacterShooter;
class CharacterFocus;
}  // namespace Player
namespace Framework {
class SimpleGameObjectPool;
}
class SimpleEngineObjectPool;
namespace Kestrova::UI::Game::GameScreen {
class UIHUD;
class UIScreenManager;
class UIBriefing;
class UIPaused;
class UIWinMission;
class UILostMission;
}  // namespace Kestrova::UI::Game::GameScreen
namespace Kestrova::UI::Game::Popups {
class UILevelUp;
}
class RegionData;

class LevelController : public Engine::Behaviour, public Mission::ILevelController {
public:
    // Wakes before the scene's other components and updates before them.
    static constexpr int ExecutionOrder = -900;

    enum class LevelState : int32_t { Briefing = 0, Sniping = 1, KillCam = 2, Ended = 3, Paused = 4 };
    enum class MissionResultState : int32_t { None = 0, Win = 1, Fail = 2 };

    // Events.
    Engine::Event<LevelState> StateChanged;
    Engine::Event<Engine::GameObject*, int> TargetEliminated;
    Engine::Event<Engine::GameObject*, int> TargetRemoved;
    Engine::Event<> HeadshotScored;
    Engine::Event<WeaponDatas::WeaponData*, WeaponDatas::WeaponData*> MissionWeaponChanged;
    Engine::Event<> LevelEnded;
    Engine::Event<> LevelLoaded;
    // The failure's message as Fail received it (absent for the mission timer).
    Engine::Event<const std::optional<std::string>&> OnFail;
    Engine::Event<> OnLevelQuit;
    Engine::Event<> OnLevelRetry;
    Engine::Event<> OnWin;

    static LevelController* Instance() { return _instance.get(); }
    // The level being played: the hub's current level.
    static LevelData* Data();
    LevelData* GetLevelData() const override { return Data(); }

    // Read-only properties.
    Player::CharacterShooter* Player() const { return _player.get(); }
    WeaponDatas::WeaponData* PlayerWeapon() const;
    Kestrova::UI::Game::GameScreen::UIHUD* HUD() const { return _hud.get(); }
    Engine::GameObject* KillCam() const { return _killCamInstance.get(); }
    const std::vector<Engine::Ref<Mission::IPerson>>& PersonList() const { return _personList; }
    const std::vector<Engine::Ref<Engine::GameObject>>& TargetList() const { return _targets; }
    const std::vector<Engine::Ref<Mission::IHitable>>& HitableList() const { return _hitableList; }
    const std::vector<Engine::Ref<RunawayPoint>>& RunawayPoints() const { return _runawayPoints; }
    const std::vector<Engine::Ref<RandomMission::LinkedWaypoint>>& LinkedWaypoints() const { return _linkedWaypoints; }
    int TargetCount() const { return static_cast<int>(_targets.size()); }
    int TotalTargets() const { return _totalTargets; }
    float ZoomMultiplier() const { return _zoomMultiplier; }
    bool HightlightWindDistance() const { return _hightlightWindDistance; }
    bool DisableWallBlood() const { return _disableWallBlood; }
    bool ShowAimHelper() const { return _showAimHelper; }
    static constexpr float SideBarProportion = 0.3f;
    int64_t HeadshotsReward() const;
    LevelData* DistanceTutorialLevel() const;
    LevelData* WindTutorialLevel() const;
    Framework::SimpleGameObjectPool* KillHitPool();
    Framework::SimpleGameObjectPool* WallFXPool();
    SimpleEngineObjectPool* BulletPool();
    WeaponDatas::WeaponData* WeaponOverride() const;
    float Timer() const { return _timer; }
    const std::string& ResultParameter() const { return _resultParameter; }

    // Read-write properties.
    LevelState State() const { return _state; }
    void SetState(LevelState state);
    MissionResultState MissionResult() const { return _result; }
    void SetMissionResult(MissionResultState result) { _result = result; }
    float Wind() const { return _disableWind ? 0.0f : _wind; }
    void SetWind(float wind);
    bool UseBallistics() const { return _useBallistics; }
    void SetUseBallistics(bool value);
    bool DisableWind() const { return _disableWind; }
    void SetDisableWind(bool value);
    float ScalePersonBodyCollider() const { return _scaleBodyColliders; }
    void SetScalePersonBodyCollider(float scale);
    float ScalePersonHeadCollider() const { return _scaleHeadColliders; }
    void SetScalePersonHeadCollider(float scale);
    float WindScale() const { return _windScale; }
    void SetWindScale(float value) { _windScale = value; }
    float DistanceScale() const { return _distanceScale; }
    void SetDistanceScale(float value) { _distanceScale = value; }
    float DelayFailTime() const { return _failDelayTime; }
    void SetDelayFailTime(float value) { _failDelayTime = value; }
    float TargetTime() const { return _targetTime; }
    void SetTargetTime(float value) { _targetTime = value; }
    bool HideWeaponAttachment() const { return _hideWeaponAttachments; }
    void SetHideWeaponAttachment(bool value) { _hideWeaponAttachments = value; }
    bool DisablePowerups() const { return _disablePowerups; }
    void SetDisablePowerups(bool value) { _disablePowerups = value; }
    bool HitKillEnabled = false;
    bool ShowWindDistanceTip = false;
    bool OverrideIsUpgraded() const;
    void SetOverrideIsUpgraded(bool value);
    bool OverrideAlways() const;
    void SetOverrideAlways(bool value);

    // Registration by the scene's components.
    void RegisterPerson(Mission::IPerson* person);
    void RegisterHitable(Mission::IHitable* hitable);
    void RemoveHitable(Mission::IHitable* hitable);
    void RegisterTarget(Engine::GameObject* target);
    void RegisterRunawayPoint(RunawayPoint* point);
    void RegisterLinkedWaypoint(RandomMission::LinkedWaypoint* point);

    // For authored content (action lists, animation events).
    void OpenWinOnTargetZero() { _winOnTargetZero = true; }
    void PlayMulKillSound();
    void CloseBlood();
    void RoPlayer(float angle);

    // The outcome's entry points. Win pays and saves the win and shows the kill camera or goes on to
    // the win screens; Fail ends play with the failure's message (absent: "TargetLost"), once: it does
    // nothing while the state is Ended. A cheat's failure is not counted on the level.
    void Win(bool showKillCam) override;
    virtual void Fail(const std::optional<std::string>& failMessage, bool isCheat);
    // Fail, with an empty message standing for none.
    void SetFail(const std::string& failMessage, bool isCheat) override;
    virtual void OnTargetEliminated(Engine::GameObject* target, bool headshot);
    virtual void OnTargetRemoved(Engine::GameObject* target);
    // A kill by a head hit: counted for the level and the profile; raises HeadshotScored.
    void ComputeHeadshot();
    Engine::Event<>& LevelEndedEvent() override { return LevelEnded; }
    Engine::Event<>& OnWinEvent() override { return OnWin; }

    // Mission texts: the localized text of the mission code + key, as stored or in upper case.
    virtual std::string MissionText(const std::string& key) const;
    virtual std::string UpperMissionText(const std::string& key) const;
    static std::string UpperText(std::string text);
    bool ExistsMissionText(const std::string& key) const;
    virtual std::string GetWinMessage() const;
    virtual std::string GetLostTip() const;

    static void Reflect(auto& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void ShowBriefing();
    virtual void DisconnectEvents();
    virtual void ConnectEvents();
    virtual void ConnectMissionInfoEvents();
    virtual void OnStartMission();
    virtual void OnKillCamFinished();
    virtual void ConnectGamePlayEvents();
    // The ways out of a finished attempt (level_controller_flows.cpp).
    virtual void OnNext();
    virtual void OnRetry();
    virtual void OnQuit();
    // Waits `_failDelayTime` + 1.1 s of real time, shows the lost screen and raises LevelEnded.
    virtual Engine::IEnumerator ShowFailScreen();
    virtual void OnResume();
    virtual void ConnectHUDEvents();
    virtual void OnPause();
    virtual void ShowPause();
    virtual void HandleNoityEvent(const EventManager::Event& ev);
    // The outcome step, run in the second update that sees a result.
    virtual void LevelEnding();
    // The selected region's selected level is its third repetition mission (no blood there).
    static bool IsBiologicalType();
    virtual void SelectWeather();
    // The initialisation run at the start: loads "UIGameUI", connects the events, shows the briefing and
    // raises LevelLoaded; a random mission runs it inside its build.
    Engine::IEnumerator LoadMission();

    void OnWeaponChanged(WeaponDatas::WeaponData* previous, WeaponDatas::WeaponData* selected);
    void HandleXPLevelChanged(int32_t oldLevel, int32_t newLevel, const RewardsData::Info& reward);

    // Authored.
    bool _winOnTargetZero = true;
    bool _hideWeaponAttachments = false;
    float _zoomMultiplier = 1.0f;
    float _windScale = 0.05f;
    float _wind = 0.0f;
    float _distanceScale = 0.0f;
    bool _useBallistics = false;
    bool _disableWallBlood = false;
    std::string _distanceTutorialLevelId;
    std::string _windTutorialLevelId;
    int32_t _showHelpLevelCount = 3;
    bool _showKillCamOnEndLevel = true;
    std::string _killCam;
    Framework::AudioClipInfo _startMissionSound;
    float _missionTime = 0.0f;
    bool _hightlightWindDistance = false;
    bool _disablePowerups = false;
    std::vector<Framework::AudioClipInfo> _multiKillSoundList;
    float _showWinScreenTime = 0.0f;
    float _failDelayTime = 0.0f;
    bool _windChange = false;
    float _windChangeValue = 0.0f;
    bool _showSunLight = true;

    // Run-time.
    Engine::Ref<Player::CharacterShooter> _player;
    Engine::Ref<Player::CharacterFocus> _focus;
    std::vector<Engine::Ref<Mission::IPerson>> _personList;
    std::vector<Engine::Ref<Engine::GameObject>> _targets;
    std::vector<Engine::Ref<RunawayPoint>> _runawayPoints;
    std::vector<Engine::Ref<RandomMission::LinkedWaypoint>> _linkedWaypoints;
    std::vector<Engine::Ref<Mission::IHitable>> _hitableList;
    int _totalTargets = 0;
    Engine::Ref<WeaponDatas::WeaponData> _playerSelectedWeapon;
    Engine::Ref<WeaponDatas::WeaponData> _playerWeaponOverride;
    LevelState _state = LevelState::Briefing;
    MissionResultState _result = MissionResultState::None;
    std::string _resultParameter;
    float _scaleBodyColliders = 0.0f;
    float _scaleHeadColliders = 0.0f;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIHUD> _hud;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIPaused> _paused;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIBriefing> _briefing;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIWinMission> _winMission;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UILostMission> _lostMission;
    // The title of the region this win unlocked, for the region-unlock popup.
    std::string _unlockedRegionTitle;
    Engine::Ref<Engine::GameObject> _killCamInstance;
    Engine::Ref<Framework::SimpleGameObjectPool> _killHitPool, _wallFXPool;
    Engine::Ref<SimpleEngineObjectPool> _bulletPool;
    bool _disableWind = false;
    bool _showAimHelper = false;
    int _headshots = 0;
    std::string _lvCode;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIScreenManager> _screenManager;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
    std::vector<float> audioTime;
    bool _leveledUp = false;
    bool _unlockedWord = false;
    float _targetTime = 0.0f;
    float _timer = 0.0f;
    int _endingCounter = 0;
    Engine::Ref<Engine::GameObject> _killCamPrefab;
    size_t _multiKillSoundIndex = 0;
    bool _windChangeOver = false;
    float _currentWind = 0.0f;
    float time = 0.0f;
    bool _checkHit = false;

private:
    void ChooseWeapon();
    void SetColliderScale(float& field, float scale);
    static LevelData::MissionInfo* CurrentMissionInfo();
    void UpdateAimHelper();
    void UpdateWindSwing();
    void PlayInterfaceSound(const Framework::AudioClipInfo& sound) const;
    Engine::IEnumerator PreInitialize();
    Engine::IEnumerator AnnounceMissionStart();
    Engine::IEnumerator TurnPlayer(float angle);
    Engine::IEnumerator HoldAimCamera(float angle);
    Engine::IEnumerator WinAfterFrame();
    Engine::IEnumerator KillCamFinishedAfterFrame();
    void StartKillCam();
    // The end flows (level_controller_flows.cpp).
    void ConnectEndScreenEvents();
    Engine::IEnumerator ShowWinScreen();
    Engine::IEnumerator ShowEndLevelPopups();
    void ShowTournamentEndScreen(bool won);
    void CollectReward(const std::vector<Mission::TournamentScoreReward>& scoreRewards);
    bool ShowWeaponOneTimeOffer();
    Engine::IEnumerator NextTask();
    Engine::IEnumerator RetryTask();
    Engine::IEnumerator QuitTask();
    void OnPiggyShow();
    void OnGoUprades();
    void LookAt(Engine::GameObject* sender);

    static inline Engine::Ref<LevelController> _instance;
    std::vector<Engine::Connection> _hudConnections, _gamePlayConnections, _missionInfoConnections;
    std::vector<Engine::Connection> _profileConnections;
    Engine::HandlerId _busSubscription = 0;
    Engine::Ref<EventManager> _bus;
    Engine::Connection _killCamFinished;
    Engine::Ref<Mission::ITournamentEndScreen> _tournamentEndScreen;
    Engine::Ref<Mission::IOneTimeOfferPopup> _oneTimeOfferPopup;
    Engine::Ref<Kestrova::UI::Game::Popups::UILevelUp> _levelUp;
    // The level-up popup's level and the rewards of every level gained in this mission.
    int32_t _levelUpLevel = 0;
    RewardsData::Info _levelUpReward;
    // The win screen's next; the end-of-level popups task drops it to decide when to go on.
    Engine::Connection _winNext;
    std::vector<Engine::Connection> _endScreenConnections;
    bool _quitStarted = false;
};

void LevelController::Reflect(auto& t) {
    t.Field("_winOnTargetZero", &LevelController::_winOnTargetZero)
        .Field("_hideWeaponAttachments", &LevelController::_hideWeaponAttachments)
        .Field("_zoomMultiplier", &LevelController::_zoomMultiplier)
        .Field("_windScale", &LevelController::_windScale)
        .Field("_wind", &LevelController::_wind)
        .Field("_distanceScale", &LevelController::_distanceScale)
        .Field("_useBallistics", &LevelController::_useBallistics)
        .Field("_disableWallBlood", &LevelController::_disableWallBlood)
        .Field("_distanceTutorialLevelId", &LevelController::_distanceTutorialLevelId)
        .Field("_windTutorialLevelId", &LevelController::_windTutorialLevelId)
        .Field("_showHelpLevelCount", &LevelController::_showHelpLevelCount)
        .Field("_showKillCamOnEndLevel", &LevelController::_showKillCamOnEndLevel)
        .Field("_killCam", &LevelController::_killCam)
        .Field("_startMissionSound", &LevelController::_startMissionSound)
        .Field("_missionTime", &LevelController::_missionTime)
        .Field("_hightlightWindDistance", &LevelController::_hightlightWindDistance)
        .Field("_disablePowerups", &LevelController::_disablePowerups)
        .Field("_multiKillSoundList", &LevelController::_multiKillSoundList)
        .Field("_showWinScreenTime", &LevelController::_showWinScreenTime)
        .Field("_failDelayTime", &LevelController::_failDelayTime)
        .Field("_windChange", &LevelController::_windChange)
        .Field("_windChangeValue", &LevelController::_windChangeValue)
        .Field("_showSunLight", &LevelController::_showSunLight)
        .Method("OpenWinOnTargetZero", &LevelController::OpenWinOnTargetZero)
        .Method("PlayMulKillSound", &LevelController::PlayMulKillSound)
        .Method("CloseBlood", &LevelController::CloseBlood)
        .Method("RoPlayer", &LevelController::RoPlayer);
}
