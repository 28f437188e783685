#include "game/player/camera_movement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player {

using Kestrova::UI::Game::CrossHair::UISightControl;
using Kestrova::UI::Game::GameScreen::UIHUD;

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

UIHUD* LevelHud(LevelController* level) { return level ? level->HUD() : nullptr; }
}  // namespace

// ---- life ----

void CameraMovement::Awake() {
    if (EventManager* bus = EventManager::Instance())
        _notify = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleNotify(ev); });
}

void CameraMovement::Start() { StartCoroutine(StartRoutine()); }

Engine::IEnumerator CameraMovement::StartRoutine() {
    const Engine::Vector3 e = transform()->localEulerAngles();
    _startingAngle = {e.y, -e.x};
    _angle = {0.0f, 0.0f};
    if (Engine::Camera* camera = _myCamera.get()) {
        _startingZoom = std::tan(camera->fieldOfView * kDeg2Rad * 0.5f);
        _targetFOV = camera->fieldOfView;
    }
    SightControl();
    HideAllCrossView();
    _currentZoom = 1.0f;
    co_await Engine::WaitForEndOfFrame{};
    _initialDeviceAcceleration = Engine::Input::acceleration();
    LevelController* level = LevelController::Instance();
    if (level && level->PlayerWeapon()) StartCoroutine(UpdateRandom());
}

void CameraMovement::Update() {
    if (_controlable) {
        UpdateMovement();
        UpdateZoom();
    } else if (_lookingTo && _lookTo) {
        UpdateMovement();
    }
}

void CameraMovement::OnDestroy() {
    _scopeTexture.reset();
    _notify = {};
}

void CameraMovement::HandleNotify(const EventManager::Event& ev) {
    if (ev.eventType == EventManager::EventType::Killed) {
        _controlable = false;
        HideAllCrossView();
    } else if (ev.eventType == EventManager::EventType::MissionStart) {
        _controlable = true;
        if (Engine::GameObject* view = _crossHairView.get()) view->SetActive(true);
    }
}

void CameraMovement::HideAllCrossView() {
    if (Engine::GameObject* cross = _crossHair.get()) cross->SetActive(false);
    if (Engine::GameObject* view = _crossHairView.get()) view->SetActive(false);
}

// ---- properties ----

float CameraMovement::CurrentZoom() const {
    LevelController* level = LevelController::Instance();
    if (!level || !level->PlayerWeapon() || !level->HUD()) return 1.0f;
    return GetZoom();
}

float CameraMovement::GetZoom() const {
    LevelController* level = LevelController::Instance();
    if (CharacterShooter* shooter = level ? level->Player() : nullptr; shooter && shooter->IsReloading()) return 1.0f;
    if (_overrideZoom) return *_overrideZoom;
    UIHUD* hud = LevelHud(level);
    const float s = hud ? hud->CurrentZoom() : 0.0f;
    if (s <= 0.05f) return 1.0f;
    WeaponDatas::WeaponData* weapon = level ? level->PlayerWeapon() : nullptr;
    const float maxZoom = weapon ? weapon->UpgradedParamsMods().MaxZoom() : 1.0f;
    return 2.0f * std::pow(maxZoom / 2.0f, s);
}

Engine::Vector3 CameraMovement::KillCamStartPosition() const {
    Engine::Transform* start = _killCamStartTrans.get();
    return start ? start->position() : transform()->position();
}

bool CameraMovement::EnableWeaponCamera() const {
    Engine::Camera* camera = _weaponCamera.get();
    return camera && camera->gameObject()->activeSelf();
}

void CameraMovement::SetEnableWeaponCamera(bool value) {
    if (Engine::Camera* camera = _weaponCamera.get()) camera->gameObject()->SetActive(value);
}

float CameraMovement::SensivityMultiplier() const { return _sensivityMultiplier * App::TouchSensivity(); }

UISightControl* CameraMovement::SightControl() {
    if (UISightControl* sight = _sightControl.get()) return sight;
    if (Engine::GameObject* cross = _crossHair.get()) _sightControl = cross->GetComponentInChildren<UISightControl>(true);
    // A scene whose scope overlay is not authored on the camera still has its reticle somewhere.
    if (!_sightControl) _sightControl = Engine::FindObjectOfType<UISightControl>(true);
    return _sightControl.get();
}

Engine::Animator* CameraMovement::WeaponAnimation() {
    if (!_weaponAnimation) _weaponAnimation = GetComponentInChildren<Engine::Animator>(true);
    return _weaponAnimation.get();
}

Engine::Vector2 CameraMovement::MaxAccelerometerInput() const {
    return CurrentZoom() > 1.0f ? _maxAccelerometerInputAiming : _maxAccelerometerInput;
}

float CameraMovement::TouchSensivity() const {
    const float zoom = CurrentZoom();
    const float s = zoom > 1.0f ? _touchSensivity * _aimSensivityMultiplier : _touchSensivity;
    return s * SensivityMultiplier() / std::pow(zoom, _zoomSensivityPower);
}

Engine::Vector2 CameraMovement::AccelerometerSensivity() const {
    const float zoom = CurrentZoom();
    const Engine::Vector2 s = zoom > 1.0f ? _accelerometerSensivity * _aimSensivityMultiplier : _accelerometerSensivity;
    return s * SensivityMultiplier() / std::pow(zoom, _zoomSensivityPower);
}

// ---- input entry points ----

void CameraMovement::AimBegin(int touchID) {
    _draggingTouches.push_back(touchID);
    UpdateMovement();
}

void CameraMovement::AimEnd(int touchID) {
    std::erase(_draggingTouches, touchID);
    _lastTouchPositions.erase(touchID);
    UpdateMovement();
}

void CameraMovement::LookTo(Engine::Transform* lookTo) {
    _lookingTo = true;
    _lookTo = lookTo;
}

void CameraMovement::CalibrateAccelerometer() {
    ++calibrations;
    _initialDeviceAcceleration = Engine::Input::acceleration();
}

void CameraMovement::CalibrateAndReset() {
    CalibrateAccelerometer();
    _angle = _startingAngle;
}

// ---- zoom ----

void CameraMovement::IncreaseZoomLevel() {
    LevelController* level = LevelController::Instance();
    WeaponDatas::WeaponData* weapon = level ? level->PlayerWeapon() : nullptr;
    const int32_t levels = weapon ? weapon->UpgradedParamsMods().ZoomLevels() + 1 : 1;
    _currentZoomLevel = levels == 0 ? 0 : (_currentZoomLevel + 1) % levels;
    UpdateZoom();
}

void CameraMovement::ResetZoom() {
    _currentZoom = 1.0f;
    UpdateZoom();
}

void CameraMovement::ChangeZoomValue(float value) {
    if (OnChangeZoomValue.HasListeners()) OnChangeZoomValue.Invoke(value);
}

void CameraMovement::UpdateZoom() {
    LevelController* level = LevelController::Instance();
    if (!level || !level->PlayerWeapon()) return;
    _currentZoom = CurrentZoom();
    float k = 1.0f;
    if (_currentZoom != 1.0f) {
        ::User::Profile* profile = App::User();
        WeaponDatas::WeaponData* selected = profile ? profile->SelectedWeapon() : nullptr;
        LevelData* data = LevelController::Data();
        if (selected && data && !data->HasRecommendedWeaponParams(selected->UpgradeParams()) &&
            App::DynamicDiffcultyEnabled())
            k = std::pow(_zoomFovRetryAdjustmentFactor,
                         static_cast<float>(std::min(data->NumberOfFails(), _maxRetryAdjustment)));
    }
    _targetFOV = k * 2.0f * std::atan(_startingZoom / (_currentZoom * level->ZoomMultiplier())) * kRad2Deg;
    if (OnZoomToggle.HasListeners() && _lastZoom != _currentZoom) OnZoomToggle.Invoke(static_cast<int32_t>(_currentZoom));
    const bool crossed = (_currentZoom == 1.0f && _lastZoom > 1.0f) || (_currentZoom > 1.0f && _lastZoom == 1.0f);
    if (crossed) StartCoroutine(SwitchAiming());
    if (UISightControl* sight = SightControl()) sight->SetZoomFactor(_currentZoom);
    _lastZoom = _currentZoom;
}

void CameraMovement::ToggleAim() { StartCoroutine(SwitchAiming()); }

Engine::IEnumerator CameraMovement::SwitchAiming() {
    _zooming = true;
    if (Player::WeaponBob* bob = _weaponBob.get()) bob->SetAiming(_currentZoom != 1.0f);
    if (Engine::Animator* animator = WeaponAnimation()) animator->SetBool("up", _currentZoom != 1.0f);
    if (_currentZoom > 1.0f) co_await Engine::WaitForSeconds{_aimDelay};
    const bool unzoomed = _currentZoom == 1.0f;
    if (Engine::GameObject* cross = _crossHair.get()) {
        Engine::Transform* t = cross->transform();
        t->set_localRotation(Engine::Quaternion::identity());
        t->set_localPosition(Engine::Vector3::zero());
        t->set_localScale(Engine::Vector3::one());
    }
    if (Player::WeaponBob* bob = _weaponBob.get(); bob && bob->GetWeapon()) SetEnableWeaponCamera(unzoomed || _allowHipShot);
    if (Engine::GameObject* cross = _crossHair.get()) cross->SetActive(!unzoomed && !_allowHipShot);
    if (Engine::GameObject* view = _crossHairView.get()) view->SetActive((unzoomed || _allowHipShot) && !_reloading);
    if (Engine::AudioSource* source = GetComponent<Engine::AudioSource>())
        Framework::AudioSourceExtensions::PlayOneShot(source, &_zoomSwithSound);
    OnSwitchAiming.Invoke();
    _zooming = false;
}

void CameraMovement::ShootAnimation() {
    ++shootAnimations;
    if (_zooming || _reloading || _currentZoom == 1.0f) return;
    Engine::GameObject* cross = _crossHair.get();
    Engine::Animation* animation = cross ? cross->GetComponentInChildren<Engine::Animation>(true) : nullptr;
    Engine::AnimationState* state = animation ? animation->GetState("SightAnim") : nullptr;
    if (!state) return;
    // Real-time speed in slow motion; a stopped clock plays it at its own pace.
    const float scale = Engine::Time::timeScale();
    state->set_speed(scale > 0.0f ? 1.0f / scale : 1.0f);
    state->set_time(0.0f);
    animation->Play("SightAnim");
}

// ---- sway ----

float CameraMovement::SwayScale() const {
    LevelController* level = LevelController::Instance();
    WeaponDatas::WeaponData* weapon = level ? level->PlayerWeapon() : nullptr;
    const float w = weapon ? weapon->UpgradedParamsMods().Stability() : 0.0f;
    const float divisor = w * _stabilityMultiplier;
    return divisor != 0.0f ? _instabilitySpeed / divisor : 0.0f;
}

Engine::IEnumerator CameraMovement::UpdateRandom() {
    for (;;) {
        co_await Engine::WaitForSeconds{_randomChangeTime + Engine::Random::Range(-_randonChangeVariance, _randonChangeVariance)};
        _currentRandom = Engine::Random::insideUnitCircle() * SwayScale();
    }
}

void CameraMovement::FullRandomSpeed() { _currentRandom = Engine::Random::insideUnitCircle().normalized() * SwayScale(); }

// ---- view ----

void CameraMovement::Shake(float z) {
    shakes.push_back(z);
    Engine::Transform* t = transform();
    const Engine::Quaternion q = t->localRotation();
    t->set_localRotation(q * Engine::Quaternion::Euler(q.x, q.y, z));
}

bool CameraMovement::VerifyView(Engine::Vector3 direction) const {
    Engine::Transform* p = transform()->parent();
    const Engine::Vector3 up = p ? p->up() : Engine::Vector3::up();
    const Engine::Vector3 right = p ? p->right() : Engine::Vector3::right();
    const Engine::Vector3 forward = p ? p->forward() : Engine::Vector3::forward();
    const Engine::Vector3 h = direction - Engine::Vector3::Project(direction, up);
    const Engine::Vector3 v = direction - Engine::Vector3::Project(direction, right);
    const float a = Engine::Vector3::Angle(forward, h);
    const float b = Engine::Vector3::Angle(forward, v) * Engine::Mathf::Sign(h.y);
    return a < _maxRotation.x && b < _maxRotation.y && b > _minRotation.y;
}

float CameraMovement::SimplifyAngleAxis(float value) {
    if (!std::isfinite(value)) return value;  // the wrap would never end
    while (value > 180.0f) value -= 360.0f;
    while (value < -180.0f) value += 360.0f;
    return value;
}

void CameraMovement::SimplifyAngle() {
    _angle.x = SimplifyAngleAxis(_angle.x);
    _angle.y = SimplifyAngleAxis(_angle.y);
}

void CameraMovement::SquerizeViewport(Engine::Camera* camera, bool reset) {
    if (!camera) return;
    if (reset) {
        camera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
        return;
    }
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const float width = 1.2f / aspect;
    camera->rect = {0.5f - width * 0.5f, 0.0f, width, 1.0f};
}

}  // namespace Player
