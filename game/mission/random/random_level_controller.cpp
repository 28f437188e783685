/*
 * Runs a mission whose layout, weather and wind come from one seeded generator, installed when the
 * controller wakes and removed when it is destroyed. A build routine places the scene's content
 * under a loading hold, then lets the base controller load, takes the photo and shows it on an
 * animated hand. That hand delays start and resume while it hides, and one flag blocks a second
 * press for both. Draw order is part of the result: adding, removing or moving a draw changes what
 * a given seed produces. Texts come from the briefing component when present, else from the base
 * controller.
 */
#include "game/mission/random/random_level_controller.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/player_spot_manager.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/mission/ui/ui_briefing.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_paused.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/weapon.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace RandomMission {

using Kestrova::UI::Game::GameScreen::UIBriefing;
using Kestrova::UI::Game::GameScreen::UIPaused;

namespace {

// The generator of the running random mission; its pointer is installed as the mission generator that
// waypoints, spots, briefings and spawners draw from.
std::unique_ptr<Framework::RandomGenerator>& Generator() {
    // One slot for the whole program, created on first use. It is filled on waking and emptied on
    // destruction, so it holds null between missions.
    static std::unique_ptr<Framework::RandomGenerator> generator;
    return generator;
}

// Play starts, and a resume ends, this long after the photo hand's "Hide" (seconds).
constexpr float kPhotoHandDelay = 0.5f;

// The first region's top normal level is numbered 6 or more and the distance lesson is done.
bool BallisticsReached(const LevelData* distanceTutorial) {
    ::User::Profile* profile = App::User();
    RegionData* first = profile && profile->Regions().Count() > 0 ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    LevelData* top = normal ? normal->Top() : nullptr;
    // Each missing link in the chain above ends here as a null top level and counts as not
    // reached. A top level numbered 5 fails; 6 passes on to the lesson check, where a missing
    // lesson counts as not done.
    if (!top || top->Number() < 6) return false;
    return distanceTutorial && distanceTutorial->IsCompleted();
}

}  // namespace

// Null outside a random mission. The code below dereferences it unchecked, which relies on running
// between waking and destruction.
Framework::IRandom* RandomLevelController::Random() { return LinkedWaypoint::InstalledMissionRandom(); }

RandomLevelController* RandomLevelController::Instance() {
    LevelController* controller = LevelController::Instance();
    if (controller == nullptr) return nullptr;
    // The reference form of the cast throws on a controller of another kind, so the null case has
    // to be handled before it.
    return &dynamic_cast<RandomLevelController&>(*controller);
}

Store::StoreItemPackData* RandomLevelController::SkipStoreItem() {
    ::User::Profile* profile = App::User();
    return profile ? profile->SkipData() : nullptr;
}

LongItemData* RandomLevelController::SkipData() {
    Store::StoreItemPackData* pack = SkipStoreItem();
    // Taking the front of an empty list would be undefined, hence the check; the item itself may
    // still be null, and callers test for it.
    if (!pack || pack->Items().empty()) return nullptr;
    return pack->Items().front().Item();
}

// ---- wake-up, start, destruction ----

void RandomLevelController::Awake() {
    LevelData* level = GetLevelData();
    // The generator has to be in place before the base wakes, because the weather choice made
    // while waking dereferences it. Without level data the seed is 0.
    Generator() = std::make_unique<Framework::RandomGenerator>(level ? Mission::RandomMissionSeed(*level) : 0);
    LinkedWaypoint::SetMissionRandom(Generator().get());
    _missionBriefing = GetComponent<MissionBriefing>();
    if (!BallisticsReached(DistanceTutorialLevel())) _useBallistics = false;
    LevelController::Awake();
    // Wind is drawn after the base has woken, so its draws follow those made there.
    SelectWind();
}

void RandomLevelController::Start() {
    // Set before the routine starts, since the routine is what releases the hold.
    App::SetExtraLoading(true);
    StartCoroutine(RandomInit());
    if (_pauseAfterEnd) _levelEndedConnection = LevelEnded.Subscribe([this] { OnLevelEnded(); });
}

void RandomLevelController::OnDestroy() {
    // The installed pointer is cleared before the generator is freed; in the other order waypoints
    // could still reach a deleted object.
    LinkedWaypoint::SetMissionRandom(nullptr);
    Generator().reset();
    _skipConnection.Disconnect();
    _levelEndedConnection.Disconnect();
    LevelController::OnDestroy();
}

void RandomLevelController::SelectWeather() {
    Engine::Transform* weather = _weather.get();
    if (!weather || weather->childCount() == 0) return;
    // The upper end is excluded: three children give 0, 1 or 2. Their order in the scene matters,
    // because the index also decides on the sun below.
    const int i = Random()->Range(0, weather->childCount());
    Engine::Transform* chosen = weather->GetChild(i);
    chosen->gameObject()->SetActive(true);
    // The sun stays on for the first two weathers and goes off from the third child onwards.
    if (Engine::GameObject* sun = Engine::GameObject::FindWithTag("Sun")) sun->SetActive(i < 2);
    if (Player::CharacterShooter* player = _player.get()) {
        // Parented to the player so the weather moves along. The world placement kept by this call
        // is then overwritten by the local position and rotation.
        chosen->SetParent(player->transform(), true);
        chosen->set_localPosition(Engine::Vector3::zero());
        chosen->set_localRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
}

void RandomLevelController::SelectWind() {
    Framework::IRandom& random = *Random();
    // Drawn even when the lesson is not done, but the strength below is a second draw made just
    // for windy missions. Later draws from the same seed therefore differ between a windy and a
    // calm start.
    const float u = random.Range(0.0f, 1.0f);
    const LevelData* lesson = WindTutorialLevel();
    // With a chance of 0.3, a draw of 0.2 gives wind and 0.3 gives none; a chance of 0 never does.
    // The minimum is a size to the negative side: 2 and 5 give a strength between -2 and 5.
    if (u < _useWindChance && lesson && lesson->IsCompleted())
        SetWind(random.Range(-_minWindValue, _maxWindValue));
    else
        SetWind(0.0f);
}

// ---- the build ----

void RandomLevelController::AbandonBuild(const std::string& reason) {
    // This does not end the routine itself, so each caller must return right after it. Releasing
    // the hold here keeps a failed build from staying on the loading screen.
    Engine::Debug::LogError("RandomLevelController: the mission cannot be built: " + reason, gameObject());
    App::SetExtraLoading(false);
}

// The steps run in a fixed order: player spot, innocents, VIP, VIP spots, targets, persons. Each
// placement may draw from the shared generator, so swapping two of them changes the layout of
// every seed. A scene may leave out any of the managers, and its step is then skipped.
Engine::IEnumerator RandomLevelController::RandomInit() {
    if (SpotManager* manager = _playerSpotManager.get()) {
        manager->PlaceSpots();
        auto* players = dynamic_cast<PlayerSpotManager*>(manager);
        if (!players) {
            AbandonBuild("the player spot manager is not a PlayerSpotManager");
            co_return;
        }
        if (!players->ChosenSpot()) {
            AbandonBuild("no player spot could be chosen");
            co_return;
        }
        if (Engine::GameObject* innocent = _innocentPrefab.get()) players->PlaceInnocent(_addInnocents, innocent);
        if (!_vips.empty()) {
            // All VIPs go off first, because activating one does not turn the others off.
            DeactivateAllVips();
            const std::vector<VIP*> candidates = players->PossibleVIPs();
            if (candidates.empty()) {
                AbandonBuild("the chosen player spot names no possible VIP");
                co_return;
            }
            // The candidates are known not to be empty here, so the range has at least one index.
            ActivateVips(candidates[static_cast<size_t>(Random()->Range(0, static_cast<int>(candidates.size())))]);
        }
        // The player's spots go last in this block: the innocents and the VIP candidates above are
        // worked out from the chosen one.
        manager->DestroySpots();
    }
    if (SpotManager* vips = _vipSpotManager.get()) vips->PlaceSpots();
    if (SpotManager* targets = _targetSpotManager.get()) targets->PlaceSpots();
    if (SpotManager* persons = _personSpotManager.get()) {
        persons->PlaceSpots();
        // This flag governs the person spots; the player spots above are destroyed whatever it
        // says.
        if (_destroyPlayerSpots) persons->DestroySpots();
    }
    // The base load, which also brings up the briefing, waits until everything is placed; the
    // photo and the hand come after it.
    co_await LoadMission();
    if (!_photoHandPrefab.empty() && _photoHandParent) {
        ::Bundles* bundles = App::Bundles();
        // A prefab that cannot be loaded leaves the mission without a hand, and start and resume
        // then take the direct path.
        Engine::GameObject* prefab = bundles ? bundles->LoadAsset<Engine::GameObject>(_photoHandPrefab) : nullptr;
        if (prefab && _photoHandParent) {
            Engine::GameObject* hand = Engine::Instantiate(prefab, _photoHandParent.get());
            hand->transform()->set_localPosition(Engine::Vector3::zero());
            hand->transform()->set_localRotation(Engine::Quaternion::identity());
            hand->transform()->set_localScale(Engine::Vector3::one());
            _photoHand = hand->GetComponentInChildren<Engine::Animator>(true);
        }
    }
    // Taken before the hand appears and while the loading hold is still on, so the build does not
    // go on without the photo.
    if (PhotoShooter* shooter = _photoShooter.get()) co_await shooter->TakePhoto();
    if (Engine::Animator* hand = _photoHand.get()) {
        hand->gameObject()->SetActive(true);
        // Unscaled time lets the hand move while game time is stopped.
        hand->set_updateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        hand->SetTrigger("Show");
    }
    App::SetExtraLoading(false);
}

void RandomLevelController::ActivateVips(VIP* vip) {
    // A null VIP clears the current one and activates nothing.
    _currentVIP = vip;
    if (!vip) return;
    vip->gameObject()->SetActive(true);
    vip->Init();
}

void RandomLevelController::DeactivateAllVips() {
    for (const auto& vip : _vips)
        if (VIP* present = vip.get()) present->gameObject()->SetActive(false);
}

void RandomLevelController::DestroyHitables() {
    // The list entries are not held as components, so each is cast to reach its game object;
    // entries that are gone or not components are passed over. The list is emptied in any case.
    for (const auto& hitable : _hitableList)
        if (auto* component = dynamic_cast<Engine::Component*>(hitable.get())) Engine::Destroy(component->gameObject());
    _hitableList.clear();
}

// ---- texts ----

void RandomLevelController::ShowBriefing() {
    if (MissionBriefing* texts = _missionBriefing.get()) {
        if (UIBriefing* briefing = _briefing.get()) {
            // The short brief first: both may draw from the mission generator.
            const std::string briefShort = texts->GetBriefingShort();
            const std::string briefFull = texts->GetBriefingFull();
            // The texts are filled in before the screen is shown, and the start button is enabled
            // last.
            briefing->SetInfo(UpperMissionText("Title"), briefShort, briefFull);
            if (_screenManager) _screenManager->ShowScreen<UIBriefing>();
            briefing->SetStartButtonEnabled(true);
        }
    } else {
        LevelController::ShowBriefing();
    }
    // Applies on both paths above, with or without a briefing component.
    if (LevelData* level = Data(); level && level->IsTournament())
        Mission::TopBar().SetViewState(Mission::ITopBar::CurrentTopBarViewState::Tournament);
}

void RandomLevelController::ShowPause() {
    MissionBriefing* texts = _missionBriefing.get();
    if (!texts) {
        LevelController::ShowPause();
        return;
    }
    UIPaused* paused = _paused.get();
    if (!paused) return;
    // Kept in a local because the order in which call arguments are evaluated is not fixed, and
    // the short brief must come before the full one.
    const std::string briefShort = texts->GetBriefingShort();
    paused->SetInfo(briefShort, texts->GetBriefingFull());
    if (_screenManager) _screenManager->ShowScreen<UIPaused>();
}

std::string RandomLevelController::GetWinMessage() const {
    if (MissionBriefing* texts = _missionBriefing.get()) return texts->GetWinMessage();
    return LevelController::GetWinMessage();
}

std::string RandomLevelController::GetLostTip() const {
    MissionBriefing* texts = _missionBriefing.get();
    LevelData* level = Data();
    // The number of fails is the tip index: with the briefings that switch at 2, the third loss
    // onwards gives the harder tip. A missing level counts as no fails.
    if (texts) return texts->GetLostTipMessage(level ? level->NumberOfFails() : 0);
    return LevelController::GetLostTip();
}

// ---- play with the photo hand ----

void RandomLevelController::OnStartMission() {
    Engine::Animator* hand = _photoHand.get();
    if (!hand) {
        LevelController::OnStartMission();
        return;
    }
    // A second press while the hand is hiding is ignored; without this the mission would be
    // started twice.
    if (_starting) return;
    _starting = true;
    hand->SetTrigger("Hide");
    Invoke([this] { StartMissionDelayed(); }, kPhotoHandDelay, "StartMissionDelayed");
}

void RandomLevelController::StartMissionDelayed() {
    LevelController::OnStartMission();
    _starting = false;
    if (Engine::Animator* hand = _photoHand.get()) hand->gameObject()->SetActive(false);
    Kestrova::UI::Game::GameScreen::UIHUD* hud = _hud.get();
    if (!hud) return;
    // The HUD photo comes from the photo shooter if there is one, else from the crowd attachment
    // component; with neither, no photo is shown.
    if (PhotoShooter* shooter = _photoShooter.get())
        hud->ShowPhoto(shooter->Photo(), _isProtect);
    else if (auto* crowd = GetComponent<RandomAttachmentOnEveryoneButTarget>())
        hud->ShowPhoto(crowd->PhotoMaterial(), _isProtect);
}

void RandomLevelController::SetWeaponRenderersEnabled(bool enabled) {
    Player::Weapon* weapon = _player ? _player->Weapon() : nullptr;
    if (!weapon) return;
    // Turning off renderers, inactive ones included, hides the weapon while its game object stays
    // active.
    for (Engine::Renderer* renderer : weapon->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->set_enabled(enabled);
}

void RandomLevelController::OnPause() {
    LevelController::OnPause();
    Engine::Animator* hand = _photoHand.get();
    if (!hand) return;
    hand->gameObject()->SetActive(true);
    // The weapon is hidden while the hand holds the photo, and the zoom is fixed at 1 so a zoomed
    // view does not carry into the pause. The delayed resume must undo each of these.
    SetWeaponRenderersEnabled(false);
    hand->SetTrigger("Show");
    if (Player::CameraMovement* camera = _player ? _player->AimCamera() : nullptr) camera->SetOverrideZoom(1.0f);
}

void RandomLevelController::OnResume() {
    if (!_photoHand) {
        LevelController::OnResume();
        return;
    }
    // The flag is shared with the mission start, so a resume cannot overlap a start that is still
    // waiting for the hand.
    if (_starting) return;
    _starting = true;
    StartCoroutine(DelayedResume());
}

Engine::IEnumerator RandomLevelController::DelayedResume() {
    if (Engine::Animator* hand = _photoHand.get()) hand->SetTrigger("Hide");
    // Waits in real time, because game time may be stopped during a pause and the base resume
    // comes after this wait.
    co_await Engine::WaitForSecondsRealtime{kPhotoHandDelay};
    LevelController::OnResume();
    if (Engine::Animator* hand = _photoHand.get()) hand->gameObject()->SetActive(false);
    // An empty value removes the override and hands the zoom back to the camera.
    if (Player::CameraMovement* camera = _player ? _player->AimCamera() : nullptr) camera->SetOverrideZoom(std::nullopt);
    SetWeaponRenderersEnabled(true);
    if (Engine::Animator* weapon = _player ? _player->WeaponAnimation() : nullptr) weapon->Play("CarryingWeapon");
    // Cleared last, so another resume is refused until the weapon and the camera are restored.
    _starting = false;
}

// ---- outcome ----

void RandomLevelController::OnTargetEliminated(Engine::GameObject* target, bool headshot) {
    // Eliminations of anything not in the target list are dropped here and never reach the base.
    const bool registered = std::any_of(_targets.begin(), _targets.end(), [&](const auto& t) { return t.get() == target; });
    if (registered) LevelController::OnTargetEliminated(target, headshot);
}

void RandomLevelController::Win(bool showKillCam) {
    LevelController::Win(showKillCam);
    if (_hideWeaponDuringMenus && _player) _player->SetShowWeapon(false);
}

void RandomLevelController::Fail(const std::optional<std::string>& failMessage, bool isCheat) {
    (void)isCheat;
    // A fail during the kill camera or after the end is ignored, so it cannot overturn a decided
    // result.
    if (_state == LevelState::KillCam || _state == LevelState::Ended) return;
    // The base is told false whatever the caller passed for the cheat flag.
    LevelController::Fail(failMessage, false);
    Kestrova::UI::Game::GameScreen::UILostMission* lost = _lostMission.get();
    if (!lost) return;
    const std::string message = failMessage.value_or("");
    // A specific message is used as a localization key. None, an empty one or "Lost" takes the
    // briefing's lost text; without a briefing component, whatever the base has set remains.
    if (!message.empty() && message != "Lost")
        lost->SetInfo(UpperText(Engine::Localization::Get(message)), "");
    else if (MissionBriefing* texts = _missionBriefing.get())
        lost->SetInfo(UpperText(texts->GetLostMessage()), "");
    if (LevelData* level = Data(); level && level->IsSkipable()) lost->ShowSkipButton(SkipStoreItem());
}

void RandomLevelController::ConnectEvents() {
    LevelController::ConnectEvents();
    if (auto* lost = _lostMission.get()) _skipConnection = lost->Skip.Subscribe([this] { OnSkip(); });
}

void RandomLevelController::DisconnectEvents() {
    LevelController::DisconnectEvents();
    _skipConnection.Disconnect();
}

void RandomLevelController::OnSkip() {
    LongItemData* skips = SkipData();
    if (skips && skips->LongAmount() > 0) {
        PerformSkip();
        return;
    }
    Mission::ISkipBuyPanel* panel = _lostMission ? _lostMission->BuyPanel() : nullptr;
    if (!panel) return;
    // The purchase answers through a callback, by which time the controller may be gone; the
    // reference is tested there before use. Results of zero or below do not skip.
    Engine::Ref<RandomLevelController> self = this;
    panel->BuySoftCurrency([self](Store::BuyResult result) {
        if (static_cast<int32_t>(result) > 0 && self) self->PerformSkip();
    });
}

void RandomLevelController::PerformSkip() {
    LongItemData* skips = SkipData();
    if (!skips) {
        Engine::Debug::LogError("RandomLevelController: no skip item to spend (the profile's skip pack is empty)", gameObject());
        return;
    }
    LevelData* level = Data();
    // Checked before the stock changes, so no item is spent when there is no level to play.
    if (!level) return;
    // Takes one from the stock, 3 becoming 2, without looking at the amount; the skip handler
    // above has already checked it or gone through a purchase.
    skips->SetLongAmount(skips->LongAmount() - 1);
    // The variant is skipped before the level is played again, so the new run starts from the
    // changed state. Other kinds of level are simply played again.
    if (auto* repetition = dynamic_cast<RepetitionLevelData*>(level)) repetition->Skip();
    App::PlayLevel(level);
}

// ---- the slow stop after the end ----

void RandomLevelController::OnLevelEnded() {
    // Disconnecting at once makes this run a single time per mission.
    _levelEndedConnection.Disconnect();
    // Indexed by the result's numeric value, so the names must stay in the enum's order and a new
    // result needs an entry here.
    const char* names[] = {"None", "Win", "Fail"};
    Engine::Debug::Log(std::string("Ended ") + names[static_cast<int>(_result)], gameObject());
    // A win slows time down gradually; a fail stops it at once.
    if (_result == MissionResultState::Win)
        StartCoroutine(DelayedEndPause());
    else if (_result == MissionResultState::Fail)
        Engine::Time::set_timeScale(0.0f);
}

Engine::IEnumerator RandomLevelController::DelayedEndPause() {
    // Both this wait and the steps below use real time, since the loop itself brings game time to
    // a halt.
    co_await Engine::WaitForSecondsRealtime{_endPauseDelay};
    float t = 0.0f;
    float previous = Engine::Time::realtimeSinceStartup();
    // Keeps holding the scale at zero after the slowdown is complete, and stops once the state
    // leaves Ended; the scale then stays as last set.
    while (_state == LevelState::Ended) {
        const float now = Engine::Time::realtimeSinceStartup();
        // A long frame counts as 0.02 seconds at most, so a hitch does not make time stop with a
        // jump.
        const float dt = std::clamp(now - previous, 0.0f, 0.02f);
        previous = now;
        // The scale falls from 1 to 0 over two counted seconds. At 25 frames per second each 0.04
        // second frame counts as 0.02 and adds 0.01, so the stop takes 100 frames, or four real
        // seconds.
        t += 0.5f * dt;
        Engine::Debug::Log("Time Scale:" + std::to_string(Engine::Time::timeScale()), gameObject());
        Engine::Time::set_timeScale(std::clamp(1.0f - t, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

}  // namespace RandomMission
