/*
 * Brings a mission scene from wake-up to play and drives it frame by frame. Awake sets the wind,
 * aim helper, weapon and shared instance, and starts a coroutine that finds the player and fetches
 * the kill camera; Start runs LoadMission, which wires screens and events before the briefing is
 * shown. OnStartMission opens play, and from then on Update runs the mission timer, the swinging
 * wind and the countdown to the outcome step. Scene components fill the registries, which the
 * setters and other mission code read. OnDestroy undoes the time scale, subscriptions and instance
 * that earlier steps set.
 */
#include "game/mission/level_controller.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/application.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "framework/pool/simple_game_object_pool.hpp"
#include "framework/time/game_time.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_focus.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/mission_info.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

// Walks from shooter to aim camera to sight and gives null at the first missing link, so callers
// can run before the player is found.
Kestrova::UI::Game::CrossHair::UISightControl* SightOf(Player::CharacterShooter* shooter) {
    Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
    return camera ? camera->SightControl() : nullptr;
}

}  // namespace

LevelData* LevelController::Data() { return App::CurrentLevel(); }

// ---- wake-up, loading, destruction ----

void LevelController::Awake() {
    Engine::Application::set_targetFrameRate(60);
    // Remembers the starting wind as the end to which UpdateWindSwing later returns.
    _currentWind = Wind();
    UpdateAimHelper();
    _instance = this;
    // The state already starts as Briefing, so on a fresh controller this returns early and raises
    // no StateChanged.
    SetState(LevelState::Briefing);
    ChooseWeapon();
    StartCoroutine(PreInitialize());
    SelectWeather();
    if (Hub::IPiggyBankIndicator* piggyBank = App::PiggyBankIndicator()) piggyBank->SubscribeLevelStateChanged(*this);
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->Stop();
}

void LevelController::UpdateAimHelper() {
    // With neither ballistics nor wind there is nothing to aim off for, and the flag keeps its
    // initial false.
    if (!_useBallistics && Wind() == 0.0f) return;
    _showAimHelper = false;
    LevelData* level = Data();
    if (level && level->LevelType() == LevelData::Type::WorldTour) return;
    for (LevelData* tutorial : {DistanceTutorialLevel(), WindTutorialLevel()}) {
        if (!tutorial) continue;
        RegionData* region = tutorial->Region();
        RegionData::LevelList* normal = region ? region->NormalLevels() : nullptr;
        LevelData* topLevel = normal ? normal->Top() : nullptr;
        if (!topLevel) continue;
        const int top = topLevel->Number();
        const int t = tutorial->Number();
        // The helper shows for a limited number of levels after a tutorial, measured against the
        // top normal level of the tutorial's region. With a tutorial numbered 5 and a count of 3,
        // a top level of 6, 7 or 8 shows it; 5 fails the first test and 9 the second, as 5 + 3 is
        // less than 9. One matching tutorial is enough.
        if (t < top && t + _showHelpLevelCount >= top) _showAimHelper = true;
    }
}

// Settles which weapon PlayerWeapon returns. The mission's lent weapon wins when its info says
// always, and otherwise only steps in when the profile has no selected weapon; in the remaining
// case the override stays unset and the player's own choice is used.
void LevelController::ChooseWeapon() {
    ::User::Profile* profile = App::User();
    _playerSelectedWeapon = profile ? profile->SelectedWeapon() : nullptr;
    const LevelData::MissionInfo* info = CurrentMissionInfo();
    WeaponDatas::WeaponData* lent = WeaponOverride();
    if (info && info->OverrideAlways() && lent)
        _playerWeaponOverride = lent;
    else if (!_playerSelectedWeapon)
        _playerWeaponOverride = lent;
    WeaponDatas::WeaponData* weapon = _playerWeaponOverride.get();
    // Only a lent weapon that the player does not own is raised to full upgrades; an owned one
    // keeps the levels it has.
    if (weapon && !weapon->Owend() && info && info->OverrideIsUpgraded()) weapon->MaximizeUpgrades();
}

Engine::IEnumerator LevelController::PreInitialize() {
    if (Engine::GameObject* player = Engine::GameObject::FindWithTag("Player")) {
        _player = player->GetComponent<Player::CharacterShooter>();
        _focus = player->GetComponent<Player::CharacterFocus>();
    }
    App::Instance();
    // Without a named rig there is nothing to wait for: the win goes on without a kill camera.
    while (!_killCamPrefab && !_killCam.empty()) {
        // The bundles may not be ready yet, so the load is tried again each frame until the asset
        // arrives. The rest of the mission does not wait for this, which is why KillCam() can be
        // null early on.
        if (::Bundles* bundles = App::Bundles()) _killCamPrefab = bundles->LoadAsset<Engine::GameObject>(_killCam);
        if (_killCamPrefab) break;
        co_await Engine::NextFrame{};
    }
    if (!_killCamPrefab) co_return;
    _killCamInstance = Engine::Instantiate(_killCamPrefab.get(), transform()->position(), transform()->rotation());
}

void LevelController::Start() { StartCoroutine(LoadMission()); }

Engine::IEnumerator LevelController::LoadMission() {
    // The screens live in this scene, so it must be in place before ConnectEvents and ShowBriefing
    // use them.
    if (Engine::Coroutine loading = App::LoadSceneAdditiveAsync("UIGameUI")) co_await loading;
    GameTime::Resume();
    GameTime::set_TimeScale(1.0f);
    // The bus is kept so that OnDestroy removes the handler from the same one it was added to.
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _busSubscription = bus->NotifyEvent.Add([this](const EventManager::Event& ev) { HandleNoityEvent(ev); });
    ConnectEvents();
    LevelData* level = Data();
    _lvCode = level ? level->MissionCode() : std::string();
    ShowBriefing();
    if (WeaponDatas::WeaponData* weapon = PlayerWeapon(); weapon && _hud) {
        // The head-up display starts with a full clip, sized with the weapon's upgrades applied.
        const int32_t clip = weapon->UpgradedParamsMods().ClipSize();
        _hud->SetClipSize(clip);
        _hud->SetAmmoInfo(clip);
    }
    if (::User::Profile* profile = App::User()) {
        _profileConnections.push_back(profile->SelectedWeaponChanged.Subscribe(
            [this](WeaponDatas::WeaponData* previous, WeaponDatas::WeaponData* selected) { OnWeaponChanged(previous, selected); }));
        _profileConnections.push_back(profile->XPLevelChanged.Subscribe(
            [this](int32_t oldLevel, int32_t newLevel, const RewardsData::Info& reward) {
                HandleXPLevelChanged(oldLevel, newLevel, reward);
            }));
    }
    LevelLoaded.Invoke();
    // LevelLoaded handlers have run since the first read and the current level is held outside
    // this class, so it is fetched again.
    level = Data();
    if (level && level->LevelType() == LevelData::Type::Daily)
        throw std::logic_error("LevelController: daily levels are not implemented");
    if (level && !level->IsTournament()) Mission::LevelAnalytics().StartLevel(*level);
    co_await Engine::NextFrame{};
}

void LevelController::OnDestroy() {
    // Update holds the engine's time scale at 0 while paused, and that scale is global, so it
    // would carry over into the next scene.
    Engine::Time::set_timeScale(1.0f);
    // A quit from the pause screen would otherwise leave game time paused for the next scene.
    GameTime::Resume();
    GameTime::set_TimeScale(1.0f);
    // Cleared only if it still points here, so a controller that has already woken in a following
    // scene keeps its place.
    if (_instance.get() == this) _instance = nullptr;
    Mission::TopBar().SetLocked(false);
    DisconnectEvents();
    // The handler captures this controller and must not stay on the bus after it is gone. A
    // subscription id of 0 means none was made.
    if (EventManager* bus = _bus.get(); bus && _busSubscription) bus->NotifyEvent.Remove(_busSubscription);
    _busSubscription = 0;
    _profileConnections.clear();
    OnFail.Clear();
    OnWin.Clear();
}

// ---- play ----

void LevelController::OnStartMission() {
    if (_screenManager) _screenManager->ShowScreen<Kestrova::UI::Game::GameScreen::UIHUD>();
    // The field is written directly, so StateChanged is not raised here; the start is announced by
    // the MissionStart event instead.
    _state = LevelState::Sniping;
    StartCoroutine(AnnounceMissionStart());
}

Engine::IEnumerator LevelController::AnnounceMissionStart() {
    // Waiting for the end of the frame lets the components finish their updates with the state
    // already at Sniping before MissionStart reaches them.
    co_await Engine::WaitForEndOfFrame{};
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);
    if (Player::CameraMovement* camera = _player ? _player->AimCamera() : nullptr) camera->CalibrateAccelerometer();
    if (Hub::IFinishLevelRewardVideoInteractor* hook = App::FinishLevelRewardVideoInteractor()) hook->OnStartedMission();
    if (LevelData* level = Data()) {
        const LevelData::Type type = level->LevelType();
        // Only these level types put the primary objective on the head-up display.
        const bool objective = type == LevelData::Type::Normal || type == LevelData::Type::Special || type == LevelData::Type::Pvp;
        if (objective && _hud)
            _hud->ShowObjective(Engine::Localization::Format("PrimaryObjectiveHUDTitle", {UpperMissionText("TargetDesc")}));
    }
    if (App::AudioEnabled() && _startMissionSound.Clip()) PlayInterfaceSound(_startMissionSound);
}

void LevelController::Update() {
    if (_state == LevelState::Sniping) {
        _timer += Engine::Time::deltaTime();
        // A mission time of 0 means no limit. The timer adds scaled time and only in Sniping, so
        // briefing, pause and kill camera do not use it up.
        if (_missionTime != 0.0f && _timer >= _missionTime) Fail(std::nullopt, false);
    }
    // Set again every frame, so a change of time scale made elsewhere does not end the pause.
    if (_state == LevelState::Paused) Engine::Time::set_timeScale(0.0f);
    if (_result != MissionResultState::None) {
        // The counter delays the outcome step by one update and makes it run once: the first
        // update that sees a result moves it from 0 to 1, the second from 1 to 2 and calls
        // LevelEnding, and at 2 nothing more happens.
        if (_endingCounter == 0) {
            _endingCounter = 1;
        } else if (_endingCounter == 1) {
            _endingCounter = 2;
            LevelEnding();
        }
    }
    UpdateWindSwing();
}

// Moves the wind back and forth between two values, one unit per update. With a wind of 2 and a
// change value of 5 it passes 3 and 4, stops at 5, then swaps the ends so the next swing goes back
// to 2. The end is tested by exact equality, so the two values must differ by a whole number.
void LevelController::UpdateWindSwing() {
    if (!_windChange || _state != LevelState::Sniping) return;
    auto* sight = SightOf(_player.get());
    if (!sight || !sight->isActiveAndEnabled()) return;
    // Counts only while the sight is active, in real time. It starts at 0, so the first swing is
    // armed at once; later ones need ten seconds from the previous arming.
    time -= Engine::Time::unscaledDeltaTime();
    if (time < 0.0f && !_windChangeOver) {
        time = 10.0f;
        _windChangeOver = true;
    }
    const bool aimed = (_player && _player->CheckHitTarget()) || _checkHit;
    if (!aimed || !_windChangeOver) return;
    // Once the player has aimed at a target this stays set, so later swings need no aim.
    _checkHit = true;
    SetWind(Wind() > _windChangeValue ? Wind() - 1.0f : Wind() + 1.0f);
    if (Wind() == _windChangeValue) {
        _windChangeValue = _currentWind;
        _currentWind = Wind();
        _windChangeOver = false;
    }
}

void LevelController::SelectWeather() {
    HVFramework::Util::Utils::SetActiveFast(Engine::GameObject::FindWithTag("Sun"), _showSunLight);
}

// ---- properties ----

WeaponDatas::WeaponData* LevelController::PlayerWeapon() const {
    // The override comes first, so code that needs the weapon in hand should ask here and not read
    // the profile's selection.
    if (WeaponDatas::WeaponData* lent = _playerWeaponOverride.get()) return lent;
    return _playerSelectedWeapon.get();
}

WeaponDatas::WeaponData* LevelController::WeaponOverride() const {
    const LevelData::MissionInfo* info = CurrentMissionInfo();
    return info ? info->WeaponOverride() : nullptr;
}

void LevelController::SetState(LevelState state) {
    if (state == _state) return;
    // Stored before the event is raised, so handlers that read State() see the new value. Setting
    // the current state again raises nothing.
    _state = state;
    StateChanged.Invoke(state);
}

void LevelController::SetWind(float wind) {
    // While wind is disabled, 0 is stored in place of the given value. SetDisableWind, by
    // contrast, leaves the stored wind alone and only masks it in Wind().
    _wind = _disableWind ? 0.0f : wind;
    if (auto* sight = SightOf(_player.get())) sight->SetWind(_wind);
}

void LevelController::SetUseBallistics(bool value) {
    _useBallistics = value;
    if (_player)
        if (auto* sight = SightOf(_player.get())) sight->UpdateSight();
}

void LevelController::SetDisableWind(bool value) {
    _disableWind = value;
    if (_player)
        if (auto* sight = SightOf(_player.get())) sight->UpdateSight();
}

void LevelController::SetScalePersonBodyCollider(float scale) { SetColliderScale(_scaleBodyColliders, scale); }

void LevelController::SetScalePersonHeadCollider(float scale) { SetColliderScale(_scaleHeadColliders, scale); }

void LevelController::SetColliderScale(float& field, float scale) {
    // 0 stands for 1, so a first set to 0 is a change from the unset 0.
    const float stored = scale == 0.0f ? 1.0f : scale;
    // Persons are refreshed only on a real change: after a set to 0, stored as 1, a set to 1 does
    // nothing.
    if (stored == field) return;
    field = stored;
    // Runs over a copy, so a person that registers another during its update does not invalidate
    // the loop.
    for (const auto& person : std::vector<Engine::Ref<Mission::IPerson>>(_personList))
        if (Mission::IPerson* p = person.get()) p->UpdateColliders();
}

LevelData::MissionInfo* LevelController::CurrentMissionInfo() {
    LevelData* level = Data();
    // The override flags are read and written on the level's own mission info.
    return level ? const_cast<LevelData::MissionInfo*>(level->CurrentMissionInfo()) : nullptr;
}

bool LevelController::OverrideIsUpgraded() const {
    const LevelData::MissionInfo* info = CurrentMissionInfo();
    return info && info->OverrideIsUpgraded();
}

void LevelController::SetOverrideIsUpgraded(bool value) {
    if (LevelData::MissionInfo* info = CurrentMissionInfo()) info->SetOverrideIsUpgraded(value);
}

bool LevelController::OverrideAlways() const {
    const LevelData::MissionInfo* info = CurrentMissionInfo();
    return info && info->OverrideAlways();
}

void LevelController::SetOverrideAlways(bool value) {
    if (LevelData::MissionInfo* info = CurrentMissionInfo()) info->SetOverrideAlways(value);
}

int64_t LevelController::HeadshotsReward() const {
    ::User::Profile* profile = App::User();
    // The count is widened before the multiplication, so the product is computed in 64 bits: 3
    // headshots at 50 give 150.
    return profile ? static_cast<int64_t>(_headshots) * profile->HeadshotReward().SoftCurrency() : 0;
}

LevelData* LevelController::DistanceTutorialLevel() const {
    ::User::Profile* profile = App::User();
    // An empty id means the mission names no distance tutorial; UpdateAimHelper skips the null.
    return profile && !_distanceTutorialLevelId.empty() ? profile->Regions().FindUniqueIdLevel(_distanceTutorialLevelId) : nullptr;
}

LevelData* LevelController::WindTutorialLevel() const {
    ::User::Profile* profile = App::User();
    return profile && !_windTutorialLevelId.empty() ? profile->Regions().FindUniqueIdLevel(_windTutorialLevelId) : nullptr;
}

// Creates the pool on first use, as a component of this object. The limit is read from the quality
// settings at that moment, and a later quality change does not alter it here.
Framework::SimpleGameObjectPool* LevelController::KillHitPool() {
    if (!_killHitPool) {
        ::Quality* quality = App::Quality();
        _killHitPool = gameObject()->AddComponent<Framework::SimpleGameObjectPool>()->WithMaxObjects(
            quality ? quality->MaxKillHits() : 0);
    }
    return _killHitPool.get();
}

Framework::SimpleGameObjectPool* LevelController::WallFXPool() {
    if (!_wallFXPool) {
        ::Quality* quality = App::Quality();
        _wallFXPool = gameObject()->AddComponent<Framework::SimpleGameObjectPool>()->WithMaxObjects(
            quality ? quality->MaxWallFx() : 0);
    }
    return _wallFXPool.get();
}

SimpleEngineObjectPool* LevelController::BulletPool() {
    if (!_bulletPool) {
        // Unlike the two effect pools, bullets get a scene object of their own.
        Engine::GameObject* holder = Engine::GameObject::Create("_BulletPool");
        _bulletPool = holder->AddComponent<SimpleEngineObjectPool>()->WithMaxObjects(20);
    }
    return _bulletPool.get();
}

// ---- registries ----

void LevelController::RegisterPerson(Mission::IPerson* person) { _personList.emplace_back(person); }
void LevelController::RegisterHitable(Mission::IHitable* hitable) { _hitableList.emplace_back(hitable); }
void LevelController::RemoveHitable(Mission::IHitable* hitable) {
    for (auto it = _hitableList.begin(); it != _hitableList.end(); ++it)
        if (it->get() == hitable) {
            // Erasing invalidates the iterator, hence the immediate return; only the first match
            // is removed.
            _hitableList.erase(it);
            return;
        }
}
void LevelController::RegisterTarget(Engine::GameObject* target) {
    _targets.emplace_back(target);
    // Counts registrations, while TargetCount gives the present length of the list.
    ++_totalTargets;
}
void LevelController::RegisterRunawayPoint(RunawayPoint* point) { _runawayPoints.emplace_back(point); }
void LevelController::RegisterLinkedWaypoint(RandomMission::LinkedWaypoint* point) { _linkedWaypoints.emplace_back(point); }

// ---- content calls ----

void LevelController::PlayInterfaceSound(const Framework::AudioClipInfo& sound) const {
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayUISound(sound.Clip(), sound.Volume());
}

void LevelController::PlayMulKillSound() {
    if (!App::AudioEnabled() || _multiKillSoundList.empty()) return;
    // Wraps before use, so the index may equal the list's size between calls. With three sounds
    // the calls play 0, 1, 2 and then 0 again; an entry without a clip is silent but still takes
    // its turn.
    if (_multiKillSoundIndex >= _multiKillSoundList.size()) _multiKillSoundIndex = 0;
    const Framework::AudioClipInfo& sound = _multiKillSoundList[_multiKillSoundIndex];
    if (sound.Clip()) PlayInterfaceSound(sound);
    ++_multiKillSoundIndex;
}

void LevelController::CloseBlood() {
    if (_hud) _hud->CloseBlood();
}

void LevelController::RoPlayer(float angle) {
    if (!_player) return;
    StartCoroutine(TurnPlayer(angle));
    StartCoroutine(HoldAimCamera(angle));
}

// Turns the player over three seconds of scaled time to an absolute local yaw, not by an amount
// added to the current one. Each step interpolates from the starting rotation, so errors do not
// build up: at 1.5 s the turn is half done.
Engine::IEnumerator LevelController::TurnPlayer(float angle) {
    Engine::Ref<Player::CharacterShooter> shooter = _player;
    const Engine::Quaternion from = shooter->transform()->localRotation();
    const Engine::Quaternion to = Engine::Quaternion::Euler(0.0f, angle, 0.0f);
    constexpr float kSeconds = 3.0f;
    for (float elapsed = 0.0f; elapsed < kSeconds;) {
        co_await Engine::NextFrame{};
        // The shooter may be destroyed during the wait, so it is tested before it is touched
        // again.
        if (!shooter) co_return;
        elapsed += Engine::Time::deltaTime();
        // The last frame usually overshoots; capping the fraction at 1 makes the turn end exactly
        // on the target.
        shooter->transform()->set_localRotation(Engine::Quaternion::Slerp(from, to, std::min(elapsed / kSeconds, 1.0f)));
    }
}

// What this check waits for is not known; it is kept as the game has it: the shooter's height against
// the angle, holding the aim camera at its local origin while the height is the larger by over 0.1.
Engine::IEnumerator LevelController::HoldAimCamera(float angle) {
    Engine::Ref<Player::CharacterShooter> shooter = _player;
    while (shooter && shooter->transform()->localPosition().y - angle > 0.1f) {
        if (Player::CameraMovement* camera = shooter->AimCamera())
            camera->transform()->set_localPosition(Engine::Vector3::zero());
        // Resumes after the frame's updates, so the reset overrides a position set in them; the
        // loop then tests the shooter again and stops if it is gone.
        co_await Engine::WaitForEndOfFrame{};
    }
}
