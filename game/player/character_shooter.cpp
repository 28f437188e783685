/*
 * Runs the player's weapon from installation through firing and reloading to the kill camera. Fire
 * input leads to Shoot, which checks cooldown and ammo and starts PerformShoot; that applies
 * damage at once and delays the visible reaction by the bullet's flight time. `_hits` keeps the
 * last shot's result for the feedback coroutines, KillDelay and KillCamHit. Work that spans frames
 * runs in coroutines, which test their references again after waiting because weapon or model may
 * have been replaced.
 */
#include "game/player/character_shooter.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/body/wanted_person.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/kill_cam_face.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/render/animator_parameter.hpp"
#include "game/player/weapon_bob.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player {

namespace {
// False without a level. That stops Update, but lets shot feedback through, where the test for the
// kill camera is negated.
bool InState(LevelController::LevelState state) {
    LevelController* controller = LevelController::Instance();
    return controller && controller->State() == state;
}
}  // namespace

// ---- properties ----

CameraMovement* CharacterShooter::AimCamera() const {
    if (Player::CameraMovement* camera = _camera.get()) return camera;
    return GetComponentInChildren<Player::CameraMovement>(true);
}

Kestrova::UI::Game::CrossHair::UISightControl* CharacterShooter::SightControl() const {
    Player::CameraMovement* camera = AimCamera();
    return camera ? camera->SightControl() : nullptr;
}

Powerup::PowerupControl* CharacterShooter::PowerupControl() const {
    return GetComponentInChildren<Powerup::PowerupControl>(true);
}

Player::Weapon* CharacterShooter::Weapon() {
    // Reading the weapon can change it: if the held behaviour is disabled, another one on the same
    // model may take its place.
    if (_weapon && !_weapon->enabled()) ChangeWeaponBehavior();
    return _weapon.get();
}

bool CharacterShooter::ShowWeapon() const {
    const Engine::GameObject* model = _weaponModel.get();
    return model && model->activeSelf();
}

void CharacterShooter::SetShowWeapon(bool show) {
    if (Engine::GameObject* model = _weaponModel.get()) model->SetActive(show);
}

float CharacterShooter::KillDelay() const {
    if (_hits.empty()) return 0.0f;
    const float multiplier = _weapon ? _weapon->KillDelaymultipier() : 1.0f;
    // The bullet's flight time grows with distance: with `_killDelay` 0.01 and multiplier 1, a
    // first hit 100 units away takes 1 s.
    return _killDelay * multiplier * Engine::Vector3::Distance(transform()->position(), _hits.front().Point);
}

// Setting the same count again raises no event, so listeners hear real changes only.
void CharacterShooter::SetCurrentAmmo(int32_t ammo) {
    if (ammo == _currentAmmo) return;
    _currentAmmo = ammo;
    CurrentAmmoChanged.Invoke(ammo);
}

Engine::GameObject* CharacterShooter::WeaponBobObject() const {
    Player::WeaponBob* bob = _weaponBob.get();
    return bob ? bob->gameObject() : nullptr;
}

SimpleEngineObjectPool* CharacterShooter::ShellPool() {
    // Created at the first ejected shell and kept for later ones.
    if (!_shellPool) {
        Engine::GameObject* holder = Engine::GameObject::Create("__ShellPool");
        _shellPool = holder->AddComponent<SimpleEngineObjectPool>()->WithMaxObjects(20);
    }
    return _shellPool.get();
}

// ---- start-up and weapon install ----

void CharacterShooter::Start() { StartCoroutine(StartUp()); }

Engine::IEnumerator CharacterShooter::StartUp() {
    if (LevelController* controller = LevelController::Instance()) {
        // Subscribed before the first installation, which spans several frames, so a weapon change
        // during it is still noticed.
        _weaponChanged = controller->MissionWeaponChanged.Subscribe(
            [this](WeaponDatas::WeaponData* previous, WeaponDatas::WeaponData* selected) { OnWeaponChanged(previous, selected); });
        _weaponData = controller->PlayerWeapon();
    }
    if (_weaponData) co_await SetPlayerWeapon(_weaponData);
    else Engine::Debug::LogWarning("You have no weapon!go buy one now!", gameObject());
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleEvent(ev); });
    co_await Engine::WaitForEndOfFrame{};
    // Hidden during the briefing; the mission start shows it.
    SetShowWeapon(false);
}

void CharacterShooter::HandleEvent(const EventManager::Event& evt) {
    if (evt.eventType != EventManager::EventType::MissionStart) return;
    LevelController* controller = LevelController::Instance();
    // The reload button is wired only now, so a press during the briefing does nothing.
    if (auto* hud = controller ? controller->HUD() : nullptr)
        _reloadPressed = hud->ReloadPressed.Subscribe([this] { OnHUDReloadPressed(); });
    SetShowWeapon(true);
    if (Engine::Animator* animator = _weaponAnimation.get()) animator->SetTrigger(AnimatorParameter::Weapon::Carry);
}

// Installs a weapon once its data is ready. The old model stays in use while the new one loads,
// and the method ends without a change if the data disappears meanwhile.
Engine::IEnumerator CharacterShooter::SetPlayerWeapon(Engine::Ref<WeaponDatas::WeaponData> weaponData) {
    if (weaponData && !weaponData->IsReady()) weaponData->Request();
    co_await Engine::NextFrame{};
    while (weaponData && !weaponData->IsReady()) co_await Engine::NextFrame{};
    if (!weaponData) co_return;
    if (Engine::GameObject* previous = _weaponModel.get()) Engine::Destroy(previous);
    // Both references are cleared before the prefab is tried, so weapon data without a prefab
    // leaves no weapon rather than one that belongs to the destroyed model.
    _weaponModel = nullptr;
    _weapon = nullptr;
    _weaponData = weaponData;
    if (Engine::GameObject* prefab = weaponData->Prefab()) {
        _weaponModel = Engine::Instantiate(prefab);
        _weapon = _weaponModel->GetComponent<Player::Weapon>();
    }
    if (Player::Weapon* weapon = _weapon.get()) {
        weapon->SetData(weaponData.get());
        if (Player::WeaponBob* bob = _weaponBob.get()) bob->SetWeapon(weapon);
    }
    // A newly installed weapon starts with a full clip, its size counted with upgrades and mods.
    SetCurrentAmmo(weaponData->UpgradedParamsMods().ClipSize());
    _weaponAnimation = _weaponModel ? _weaponModel->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (Engine::Animator* animator = _weaponAnimation.get()) animator->SetBool(AnimatorParameter::Weapon::Bolled, true);
    if (Player::CameraMovement* camera = AimCamera()) camera->SetAllowHipShot(weaponData->AllowedHipShot());
}

void CharacterShooter::OnWeaponChanged(WeaponDatas::WeaponData* /*oldWeaponData*/, WeaponDatas::WeaponData* newWeaponData) {
    if (newWeaponData) StartCoroutine(ChangePlayerWeapon(newWeaponData));
}

Engine::IEnumerator CharacterShooter::ChangePlayerWeapon(Engine::Ref<WeaponDatas::WeaponData> weaponData) {
    co_await SetPlayerWeapon(weaponData);
    co_await Engine::NextFrame{};
    if (Engine::Animator* animator = _weaponAnimation.get()) animator->SetTrigger(AnimatorParameter::Weapon::Carry);
}

void CharacterShooter::ChangeWeaponBehavior() {
    Engine::GameObject* model = _weaponModel.get();
    if (!model) return;
    // The first enabled behaviour on the model wins.
    for (Player::Weapon* candidate : model->GetComponents<Player::Weapon>())
        if (candidate->enabled()) {
            _weapon = candidate;
            break;
        }
    // If none was enabled, `_weapon` is still the old one, and enabling it keeps the weapon
    // usable.
    if (Player::Weapon* weapon = _weapon.get()) weapon->set_enabled(true);
}

void CharacterShooter::OnDestroy() {
    // The handlers capture `this`, so every connection is dropped with the component.
    _weaponChanged = {};
    _reloadPressed = {};
    _busConnection = {};
    _killCamFinished = {};
}

// ---- per frame ----

void CharacterShooter::Update() {
    if (!InState(LevelController::LevelState::Sniping) || !_weaponData || !_weapon) {
        // Marks the cooldown clock as stopped, so real time spent outside play is not subtracted
        // on return.
        _coolDownStarted = false;
        return;
    }
    // A held automatic weapon tries to fire each frame; the cooldown test in Shoot sets the actual
    // rate.
    if (_currentAmmo > 0 && _autoFiring) Shoot();
    if (!_autoFiring) _weapon->RecoverSpread();
    if (LevelController* controller = LevelController::Instance(); controller && controller->UseBallistics()) ComputeDistance();
    CoolDown();
}

// Counts the time to the next shot down, past 0 if no shot follows. It uses real time while the
// camera ignores time scale, so slow motion does not lower the rate of fire. The first real-time
// step after a stop subtracts 0, because the stored time is out of date by then.
void CharacterShooter::CoolDown() {
    const float now = Engine::Time::realtimeSinceStartup();
    Player::CameraMovement* camera = AimCamera();
    if (camera && camera->IgnoreTimeScale()) _coolDownTime -= _coolDownStarted ? now - _lastCoolDownRealTime : 0.0f;
    else _coolDownTime -= Engine::Time::deltaTime();
    _lastCoolDownRealTime = now;
    _coolDownStarted = true;
}

void CharacterShooter::LateUpdate() {
    // Ends the frame's aim probe result, so the next CheckHitTarget call casts again.
    _checkHitOutput.reset();
    _checkHitComputed = false;
}

void CharacterShooter::ComputeDistance() {
    Player::CameraMovement* camera = AimCamera();
    Kestrova::UI::Game::CrossHair::UISightControl* sight = SightControl();
    if (!camera || !sight) return;
    Engine::RaycastHit hit;
    const bool found = Engine::Physics::Raycast(camera->transform()->position(), camera->transform()->forward(), hit, 500.0f, _distanceMask);
    // A distance of -1 tells the reticle that no surface was found within 500 units.
    sight->SetCurrentDistance(found ? hit.distance : -1.0f);
}

// ---- fire input ----

void CharacterShooter::ShootDown() {
    WeaponDatas::WeaponData* data = _weaponData.get();
    Player::CameraMovement* camera = AimCamera();
    const float zoom = camera ? camera->CurrentZoom() : 1.0f;
    // This only sets the flag; Update fires the shots. Without permission for hip shots, the view
    // must be zoomed.
    if (data && data->AutomaticFire() && (data->AllowedHipShot() || zoom != 1.0f)) _autoFiring = true;
}

void CharacterShooter::ShootUp() {
    WeaponDatas::WeaponData* data = _weaponData.get();
    if (!data) return;
    // For an automatic weapon, release ends the burst. Other weapons fire on release, in the lines
    // below.
    if (data->AutomaticFire()) {
        _autoFiring = false;
        return;
    }
    Player::CameraMovement* camera = AimCamera();
    const float zoom = camera ? camera->CurrentZoom() : 1.0f;
    if ((data->AllowedHipShot() || zoom != 1.0f) && _currentAmmo > 0) Shoot();
}

void CharacterShooter::Shoot() {
    // Without a weapon behaviour there is nothing to test the shot with.
    if (!_weapon || !_weaponData) return;
    // Both the automatic and the single-shot path pass here, so cooldown and ammo are enforced in
    // one place.
    if (_coolDownTime <= 0.0f && _currentAmmo != 0) StartCoroutine(PerformShoot());
}

// ---- the shot ----

Engine::Ray CharacterShooter::GetShootRay() const {
    // Finds the shot's ray. The screen centre plus the reticle's offset is converted into the
    // crosshair camera's viewport and sent through the scope camera. On a full-screen 1920 wide
    // view, an offset of 96 pixels gives (960 + 96) / 1920 = 0.55 across.
    Engine::Vector2 screen(static_cast<float>(Engine::Screen::width() / 2), static_cast<float>(Engine::Screen::height() / 2));
    if (Kestrova::UI::Game::CrossHair::UISightControl* sight = SightControl()) screen = screen + sight->GetShootOffset();
    Engine::Vector3 viewport(0.5f, 0.5f, 0.0f);
    if (const Engine::Camera* crossHair = _crossHairCam.get()) {
        const Engine::Rect rect = crossHair->pixelRect();
        // An empty rectangle would divide by zero; the centre of the viewport is kept instead.
        if (rect.width > 0.0f && rect.height > 0.0f)
            viewport = Engine::Vector3((screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height, 0.0f);
    }
    if (const Engine::Camera* scope = _scopeCamera.get()) return scope->ViewportPointToRay(viewport);
    const Player::CameraMovement* camera = AimCamera();
    // Without a scope camera the shot goes straight ahead from the aim camera, or from the player
    // if that is missing too.
    const Engine::Transform* from = camera ? camera->transform() : transform();
    return Engine::Ray(from->position(), from->forward());
}

std::vector<CharacterShooter::HitInfo> CharacterShooter::ShootTest() {
    // The ray is kept because a weapon with custom feedback draws its shot along it later.
    _offsetRay = GetShootRay();
    if (!_weapon) return {};
    return _weapon->ShootTest(_offsetRay, _shootMask);
}

void CharacterShooter::PrioritizeTargetsList() {
    auto isTarget = [](const HitInfo& hit) {
        return hit.Person && hit.Person->GetComponent<::Person::PersonTarget>() != nullptr;
    };
    // Without this return, a shot that hit no target would lose all its hits, and PerformShoot
    // would then read the front of an empty list.
    if (std::none_of(_hits.begin(), _hits.end(), isTarget)) return;
    std::erase_if(_hits, [&](const HitInfo& hit) { return !isTarget(hit); });
}

void CharacterShooter::NormalizeHitPointsList() {
    for (HitInfo& hit : _hits)
        if (hit.Person && hit.Collider) {
            // Moves a hit on a person to the origin of the collider's transform; the flight delay
            // is measured to that point as well.
            hit.Point = hit.Collider->transform()->position();
            hit.LocalPoint = Engine::Vector3::zero();
        }
}

// Tests a missed shot along a ray without the reticle's offset. If a living person stands there,
// the offset made the difference, and the hint about wind and distance is shown.
void CharacterShooter::TestFakeShoot(const Engine::Ray& ray) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, 600.0f, _shootMask)) return;
    Engine::GameObject* object = hit.rigidbody() ? hit.rigidbody()->gameObject() : hit.gameObject();
    ::Person::Person* person = object ? object->GetComponent<::Person::Person>() : nullptr;
    if (!person || !person->IsAlive()) return;
    if (LevelController* controller = LevelController::Instance()) controller->ShowWindDistanceTip = true;
    if (Kestrova::UI::Game::CrossHair::UISightControl* sight = SightControl()) sight->HighlightWindDistance();
}

Engine::IEnumerator CharacterShooter::PerformShoot() {
    // A local reference, because damage and the events below can run code that replaces `_weapon`;
    // it is tested again after them.
    Engine::Ref<Player::Weapon> weapon = _weapon;
    _hits = ShootTest();
    if (_hits.empty() || !weapon) co_return;
    // The list is filtered before its front is read, since the first hit decides between hit and
    // miss.
    if (_prioritizeTargets) PrioritizeTargetsList();
    if (_normalizeHitPoints) NormalizeHitPointsList();
    const bool miss = !_hits.front().Person && !_hits.front().Hitable;
    weapon->PerformDamages(_hits);
    const bool hasWantedPerson = std::any_of(_hits.begin(), _hits.end(), [](const HitInfo& hit) {
        return dynamic_cast<const Wanted::WantedPerson*>(hit.Person.get()) != nullptr;
    });
    LevelController* controller = LevelController::Instance();
    if (miss) {
        if (const Engine::Camera* crossHair = _crossHairCam.get())
            TestFakeShoot(crossHair->ViewportPointToRay(Engine::Vector3(0.5f, 0.5f, 0.0f)));
        ShotMiss.Invoke(_hits.front().Point);
    } else {
        if (controller) controller->ShowWindDistanceTip = false;
        ShotHit.Invoke(_hits);
    }
    if (!weapon) co_return;
    weapon->IncreaseSpread();
    // Lowered without the event, which follows after Shot and after the new cooldown is set, so
    // ammo listeners find both done.
    _currentAmmo -= 1;
    weapon->CameraSpread(AimCamera());
    Shot.Invoke();
    if (Player::CameraMovement* camera = AimCamera(); camera && camera->CurrentZoom() > 1.0f) camera->ShootAnimation();
    if (Engine::Animator* animator = _weaponAnimation.get(); animator && animator->gameObject()->activeInHierarchy())
        animator->SetTrigger(AnimatorParameter::Weapon::Shoot);
    // The fire rate is in shots per second: a rate of 4 gives a cooldown of 0.25 s.
    if (WeaponDatas::WeaponData* data = _weaponData.get()) _coolDownTime = 1.0f / data->UpgradedParamsMods().FireRate();
    CurrentAmmoChanged.Invoke(_currentAmmo);
    if (_currentAmmo == 0 && InState(LevelController::LevelState::Sniping)) {
        // The last round ends the burst; otherwise a held trigger would go on firing as soon as
        // the clip is refilled.
        _autoFiring = false;
        StartCoroutine(Reloading());
    }
    co_await Engine::NextFrame{};

    // The frame's wait gives the level time to enter the kill camera. In that state the reaction
    // is left to KillCamHit, so the victim does not react before the bullet is seen to arrive.
    if (!InState(LevelController::LevelState::KillCam)) {
        ShowFeedback(hasWantedPerson);
        if (weapon) weapon->FireFeedback();
    }
    if (WeaponDatas::WeaponData* data = _weaponData.get(); data && weapon) {
        const auto& sounds = data->UpgradeParams().Silenced() ? weapon->SilencedShootingSounds() : weapon->ShootingSounds();
        Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &sounds, 1.0f);
    }
    if (weapon && weapon->ShellEjectDelay() > 0.0f) co_await Engine::WaitForSeconds{weapon->ShellEjectDelay()};
    EjectShell();
}

// ---- hit feedback ----

void CharacterShooter::ShowFeedback(bool hasWantedPerson) { StartFeedbacks(hasWantedPerson, 2); }
void CharacterShooter::ShowFeedbacks(bool hasWantedPerson) { StartFeedbacks(hasWantedPerson, 1); }

// Chooses joint or separate feedback by the weapon's shot count. With threshold 2, a single-shot
// weapon gets one coroutine for all its hits and an eight-shot weapon one per hit; with threshold
// 1, even a single shot takes the separate path.
void CharacterShooter::StartFeedbacks(bool hasWantedPerson, int threshold) {
    Player::Weapon* weapon = _weapon.get();
    const WeaponDatas::WeaponData* data = weapon ? weapon->Data() : nullptr;
    const int shotCount = data ? data->UpgradedParamsMods().ShotCount() : 1;
    if (shotCount < threshold) {
        StartCoroutine(AllHitsFeedback(_hits, hasWantedPerson));
        return;
    }
    // Bounded by the hits as well: eight shots with three hits start three coroutines.
    for (int i = 0; i < shotCount && i < static_cast<int>(_hits.size()); ++i)
        StartCoroutine(ShotFeedback(_hits, i, hasWantedPerson));
}

namespace {
bool IsZoomed(const CameraMovement* camera) { return camera && camera->CurrentZoom() != 1.0f; }
Engine::Transform* ColliderTransform(const Weapon::HitInfo& hit) {
    const Engine::Collider* collider = hit.Collider.get();
    return collider ? collider->transform() : nullptr;
}
}  // namespace

// The hits are passed by value because the coroutine outlives the call, and the next shot
// overwrites `_hits`.
Engine::IEnumerator CharacterShooter::AllHitsFeedback(std::vector<HitInfo> hits, bool hasWantedPerson) {
    if (hits.empty()) co_return;
    const HitInfo& first = hits.front();
    Player::Weapon* weapon = _weapon.get();
    if (weapon && weapon->CustomShootFeedback()) {
        weapon->CustomShoot(_offsetRay);
    } else if (FakeBullet* bullet = _bulletTrail.get()) {
        bullet->Shoot(first.Point, first.Normal, IsZoomed(AimCamera()), first.HitType, ColliderTransform(first), nullptr);
    }
    const float multiplier = weapon ? weapon->KillDelaymultipier() : 1.0f;
    // The trail starts at once, while noise and reactions wait until the bullet would have
    // arrived.
    co_await Engine::WaitForSeconds{_killDelay * multiplier * Engine::Vector3::Distance(transform()->position(), first.Point)};
    // A shot that hit a wanted person raises neither ShotNoise nor Fired here.
    if (!hasWantedPerson) NotifyShot();
    ReactToHits(hits);
}

Engine::IEnumerator CharacterShooter::ShotFeedback(std::vector<HitInfo> hits, int shotIndex, bool hasWantedPerson) {
    if (shotIndex < 0 || shotIndex >= static_cast<int>(hits.size())) co_return;
    // Copies its own hit, so each of a weapon's shots waits for its own distance and reacts alone.
    std::vector<HitInfo> one{hits[static_cast<size_t>(shotIndex)]};
    const HitInfo& hit = one.front();
    if (FakeBullet* bullet = _bulletTrail.get())
        bullet->Shoot(hit.Point, hit.Normal, IsZoomed(AimCamera()), FakeBullet::HitType::Concrete, ColliderTransform(hit), nullptr);
    co_await Engine::WaitForSeconds{_killDelay * Engine::Vector3::Distance(transform()->position(), hit.Point)};
    if (!hasWantedPerson) NotifyShot();
    ReactToHits(one);
}

void CharacterShooter::ReactToHits(const std::vector<HitInfo>& hits) const {
    for (const HitInfo& hit : hits) {
        // The shot's direction is negated, so the feedback is given the way back toward the
        // shooter.
        if (::Person::Person* person = hit.Person.get()) person->DoFeedBack(hit.Point, hit.direction * -1.0f, ColliderTransform(hit));
        if (::Hitable* hitable = hit.Hitable.get()) hitable->DoFeedBack();
    }
}

void CharacterShooter::NotifyShot() const {
    const WeaponDatas::WeaponData* data = _weaponData.get();
    // A silenced weapon raises only Fired; missing weapon data counts as not silenced.
    if (!data || !data->UpgradeParams().Silenced()) EventManager::ThrowEvent(EventManager::EventType::ShotNoise);
    EventManager::ThrowEvent(EventManager::EventType::Fired);
}

// ---- shells ----

void CharacterShooter::EjectShell() {
    Player::Weapon* weapon = _weapon.get();
    // A weapon ejects shells only if it has both a slot to eject from and a prefab.
    if (!weapon || !weapon->ShellSlot() || !weapon->ShellPrefab()) return;
    Engine::Transform* slot = weapon->ShellSlot();
    auto* shell = dynamic_cast<Engine::GameObject*>(ShellPool()->Instantiate(weapon->ShellPrefab(), slot->position(), slot->rotation()));
    if (!shell) return;
    // Pooled shells are used again, so the scale is set for the present weapon each time.
    shell->transform()->set_localScale(weapon->ShellScale());
    if (Engine::Rigidbody* body = shell->GetComponent<Engine::Rigidbody>()) {
        body->AddForce(weapon->ShellForce());
        if (weapon->ShellEjectSpin() > 0.0f) {
            // Picks one of two opposite spin directions, each about half the time.
            const float sign = Engine::Random::value() > 0.5f ? -1.0f : 1.0f;
            body->AddRelativeTorque(Engine::Random::rotation().eulerAngles() * weapon->ShellEjectSpin() * sign);
        }
    }
    StartCoroutine(ReturnShell(shell));
}

Engine::IEnumerator CharacterShooter::ReturnShell(Engine::Ref<Engine::GameObject> shell) {
    co_await Engine::WaitForSeconds{1.5f};
    // The shell or the pool may be gone after the wait; then there is nothing to return.
    if (Engine::GameObject* instance = shell.get(); instance && _shellPool) _shellPool->Destory(instance, 0.0f);
}

// ---- reload ----

void CharacterShooter::OnHUDReloadPressed() {
    const WeaponDatas::WeaponData* data = _weaponData.get();
    // A press is ignored during a reload and with a full clip.
    if (!data || _reloading || _currentAmmo == data->UpgradedParamsMods().ClipSize()) return;
    // The rounds left are given up at once. An empty clip also blocks Shoot during the wait at the
    // start of Reloading, when `_reloading` is not yet set.
    SetCurrentAmmo(0);
    _autoFiring = false;
    StartCoroutine(Reloading());
}

Engine::IEnumerator CharacterShooter::Reloading() {
    // Lets the last shot's animation finish before the reload begins.
    co_await Engine::WaitForSeconds{_shootDuration};
    _reloading = true;
    StartReloading.Invoke();
    if (InState(LevelController::LevelState::KillCam)) co_return;
    if (Player::CameraMovement* camera = AimCamera()) camera->SetReloading(true);
    if (Engine::Animator* animator = _weaponAnimation.get()) animator->SetTrigger(AnimatorParameter::Weapon::Reload);
    co_await Engine::NextFrame{};
    float reloadTime = 0.0f;
    Hub::IModManager* mods = App::ModManager();
    Hub::IInstantReloadMod* instant = mods ? mods->EquippedInstantReloadMod() : nullptr;
    // An equipped mod may replace the weapon's reload time with its own for this reload.
    if (instant && instant->MustInstaReload()) {
        _instaReloadWadTriggered = true;
        reloadTime = instant->InstaReloadTime();
    } else {
        _instaReloadWadTriggered = false;
        reloadTime = _weaponData ? _weaponData->UpgradedParamsMods().ReloadTime() : 0.0f;
    }
    Engine::Ref<Engine::Animator> animator = _weaponAnimation;
    if (animator) {
        // The state's length is read next, so the animator must already be in "Reload", or the
        // speed would be worked out from another clip.
        co_await Engine::WaitUntil{[animator] { return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName("Reload"); }};
        // Fits the animation to the reload: a 3 s clip over 1.5 s plays at double speed.
        if (animator && reloadTime > 0.0f) animator->set_speed(animator->GetCurrentAnimatorStateInfo(0).length / reloadTime);
    }
    if (Player::Weapon* weapon = _weapon.get(); weapon && !weapon->ReloadingSounds().empty() && reloadTime > 0.0f) {
        const Engine::AudioClip* first = weapon->ReloadingSounds().front().Clip();
        // The sound is fitted in the same way, by the length of the first clip in the list.
        const float pitch = first ? first->length / reloadTime : 1.0f;
        Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &weapon->ReloadingSounds(), pitch);
    }
    // The weapon's own finish step comes halfway through the reload, in a separate coroutine, so
    // that it does not delay the refill.
    StartCoroutine(WeaponReloadFeedback(reloadTime * 0.5f));
    co_await Engine::WaitForSeconds{reloadTime};
    // Listeners run before the clip is refilled and while `_reloading` is still true.
    EndReloading.Invoke();
    if (_weaponData) SetCurrentAmmo(_weaponData->UpgradedParamsMods().ClipSize());
    _reloading = false;
    _instaReloadWadTriggered = false;
    if (Player::CameraMovement* camera = AimCamera()) camera->SetReloading(false);
}

Engine::IEnumerator CharacterShooter::WeaponReloadFeedback(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    if (Player::Weapon* weapon = _weapon.get()) weapon->ReloadFinish();
}

// ---- aim probe ----

std::optional<CharacterShooter::HitInfo> CharacterShooter::CheckHitTarget() {
    // At most one ray is cast per frame however often this is called. The flag is separate from
    // the result, so finding nothing is remembered too.
    if (_checkHitComputed) return _checkHitOutput;
    _checkHitComputed = true;
    _checkHitOutput.reset();
    _offsetRay = GetShootRay();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(_offsetRay, hit, 500.0f, _shootMask)) return _checkHitOutput;
    HitInfo entry;
    entry.Collider = hit.collider;
    entry.Point = hit.point;
    entry.Normal = hit.normal;
    Engine::GameObject* object = hit.rigidbody() ? hit.rigidbody()->gameObject() : hit.gameObject();
    if (!object) return _checkHitOutput;
    // Limbs may carry their own colliders, so the person is looked for among the parents. A dead
    // one is passed over, and the object is then tried as a Hitable.
    if (::Person::Person* person = object->GetComponentInParent<::Person::Person>();
        person && person->IsAlive() && person->gameObject()->activeInHierarchy()) {
        entry.Person = person;
        _checkHitOutput = entry;
    } else if (::Hitable* hitable = object->GetComponent<::Hitable>();
               hitable && !hitable->Destoryed() && hitable->gameObject()->activeInHierarchy()) {
        entry.Hitable = hitable;
        _checkHitOutput = entry;
    }
    return _checkHitOutput;
}

// ---- kill camera ----

void CharacterShooter::ShowKillCam(Engine::Transform* target) {
    Player::CameraMovement* camera = AimCamera();
    if (Engine::GameObject* bob = WeaponBobObject()) bob->SetActive(true);
    if (camera) camera->SetEnableWeaponCamera(false);
    SetShowWeapon(true);
    // Turned toward the target before the kill camera shot is started below.
    if (Engine::GameObject* model = _weaponModel.get(); model && target) model->transform()->LookAt(target->position());
    if (Player::Weapon* weapon = _weapon.get()) weapon->StartCoroutine(weapon->FireKillCam());
    // Subscribed before the controller's own end handler, so the hit lands before the win screens.
    if (LevelController* controller = LevelController::Instance())
        if (Engine::GameObject* rig = controller->KillCam())
            if (auto* killCam = rig->GetComponent<Player::IKillCamera>())
                _killCamFinished = killCam->FinishedEvent().Subscribe([this] { KillCamHit(); });
    if (Engine::Camera* crossHair = _crossHairCam.get()) crossHair->set_enabled(false);
}

void CharacterShooter::KillCamHit() {
    // Dropped first, so one kill camera delivers its hit once.
    _killCamFinished = {};
    NotifyShot();
    // Delivers the reactions that PerformShoot held back; `_hits` still holds the shot that led
    // here.
    ReactToHits(_hits);
    if (Player::CameraMovement* camera = AimCamera()) {
        // Undoes the hiding in ShowKillCam and ends the zoom, so play can resume with the normal
        // view.
        camera->SetEnableWeaponCamera(true);
        camera->ResetZoom();
    }
}

}  // namespace Player
