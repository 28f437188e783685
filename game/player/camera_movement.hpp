#pragma once
// Player::CameraMovement: the player's aim camera. It turns the look input (a one-finger drag and a
// two-finger pinch in touch mode, the accelerometer as a joystick in tilt mode) into yaw and pitch
// within the view limits, turns the head-up display's zoom slider into a magnification and a field of
// view, sways the view by the weapon's stability, switches between the hip view and the scope view,
// shakes and recoils the view on demand, turns toward a killer, and answers whether a direction lies
// within the view limits.
//
// Angles are degrees: `_angle`.x is the yaw and `_angle`.y the pitch of the camera's local rotation,
// relative to the player's body. Main thread only.
//
// Choices where the design leaves room:
// - After the player is killed the per-frame look stops, but the turn toward the killer (`LookTo`)
//   goes on every frame, so the camera does face the killer.
// - The pitch sign of `VerifyView` is the sign of the y of the direction with its parent-up part
//   removed (+1 for 0).
// - `Shake(z)` multiplies the local rotation by Euler(q.x, q.y, z), q the current local rotation's
//   quaternion components read as degrees: a roll with a hint of pitch and yaw.
// - Zoom steps counted by `IncreaseZoomLevel` wrap by the weapon's zoom levels + 1; a weapon whose
//   levels + 1 is 0 keeps the counter at 0 rather than taking a modulo by zero.
// - A weapon stability (times the focus factor) of 0 draws no sway instead of an infinite one.
// - A touch frame of no real time gives no touch look (the drag speed would divide by zero).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/event_manager.hpp"
#include "game/player/weapon_bob.hpp"

namespace Kestrova::UI::Game::CrossHair {
class UISightControl;
}

namespace Player {

class CameraMovement : public Engine::Behaviour {
public:
    // Raised with the whole-number part of the magnification when it changes.
    Engine::Event<int32_t> OnZoomToggle;
    Engine::Event<float> OnChangeZoomValue;
    // Raised at the end of every hip/scope switch.
    Engine::Event<> OnSwitchAiming;

    // ---- properties ----
    // 1 without a level controller, a player weapon or a head-up display; else GetZoom().
    virtual float CurrentZoom() const;
    bool IsAiming() const { return _currentZoom != 1.0f; }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { _ignoreTimeScale = value; }
    const std::optional<float>& OverrideZoom() const { return _overrideZoom; }
    void SetOverrideZoom(std::optional<float> value) { _overrideZoom = value; }
    Engine::Vector3 KillCamStartPosition() const;
    bool EnableWeaponCamera() const;
    void SetEnableWeaponCamera(bool value);
    bool Reloading() const { return _reloading; }
    void SetReloading(bool value) { _reloading = value; }
    bool AllowHipShot() const { return _allowHipShot; }
    void SetAllowHipShot(bool value) { _allowHipShot = value; }
    // Get: the factor times the player's touch-sensitivity setting; set: the factor alone.
    float SensivityMultiplier() const;
    void SetSensivityMultiplier(float value) { _sensivityMultiplier = value; }
    float StabilityMultiplier() const { return _stabilityMultiplier; }
    void SetStabilityMultiplier(float value) { _stabilityMultiplier = value; }
    Engine::Vector2 MinRotation() const { return _minRotation; }
    Engine::Vector2 MaxRotation() const { return _maxRotation; }
    Engine::Vector2 Angle() const { return _angle; }
    Player::WeaponBob* WeaponBob() const { return _weaponBob.get(); }
    const std::shared_ptr<Engine::RenderTexture>& ScopeTexture() const { return _scopeTexture; }
    void SetScopeTexture(std::shared_ptr<Engine::RenderTexture> texture) { _scopeTexture = std::move(texture); }
    // The reticle on the scope overlay, fetched on first use; absent when the overlay has none.
    Kestrova::UI::Game::CrossHair::UISightControl* SightControl();
    Engine::Vector2 InsertInput() const { return _extraInput; }
    void SetInsertInput(Engine::Vector2 value) { _extraInput = value; }

    float TouchSensivityBase() const { return _touchSensivity; }
    void SetTouchSensivityBase(float value) { _touchSensivity = value; }
    Engine::Vector2 AccelerometerSensivityBase() const { return _accelerometerSensivity; }
    void SetAccelerometerSensivityBase(Engine::Vector2 value) { _accelerometerSensivity = value; }
    float AimSensivityMultiplier() const { return _aimSensivityMultiplier; }
    void SetAimSensivityMultiplier(float value) { _aimSensivityMultiplier = value; }
    float AccelerometerSensivityPower() const { return _accelerometerSensivityPower; }
    void SetAccelerometerSensivityPower(float value) { _accelerometerSensivityPower = value; }
    float ZoomSensivityPower() const { return _zoomSensivityPower; }
    void SetZoomSensivityPower(float value) { _zoomSensivityPower = value; }
    float AccelerometerLinearity() const { return _accelerometerLinearity; }
    void SetAccelerometerLinearity(float value) { _accelerometerLinearity = value; }
    Engine::Vector2 MaxAccelerometer() const { return _maxAccelerometerInput; }
    void SetMaxAccelerometer(Engine::Vector2 value) { _maxAccelerometerInput = value; }
    Engine::Vector2 MaxAccelerometerAiming() const { return _maxAccelerometerInputAiming; }
    void SetMaxAccelerometerAiming(Engine::Vector2 value) { _maxAccelerometerInputAiming = value; }
    float TouchAcceleration() const { return _touchAcceleration; }
    void SetTouchAcceleration(float value) { _touchAcceleration = value; }

    // Read-outs of the run-time state, for the HUD's tests and diagnostics.
    float TargetFOV() const { return _targetFOV; }
    int32_t CurrentZoomLevel() const { return _currentZoomLevel; }
    Engine::Vector2 CurrentRandom() const { return _currentRandom; }
    float RecalibrationTimer() const { return _recalibrationTimer; }
    bool Zooming() const { return _zooming; }
    bool Controlable() const { return _controlable; }

    // ---- operations ----
    // Magnification, field-of-view target, zoom events and the hip/scope switch.
    void UpdateZoom();
    void HandleNotify(const EventManager::Event& ev);
    void HideAllCrossView();
    void AimBegin(int touchID);
    void AimEnd(int touchID);
    void LookTo(Engine::Transform* lookTo);
    void CalibrateAccelerometer();
    void CalibrateAndReset();
    void IncreaseZoomLevel();
    void ResetZoom();
    void ChangeZoomValue(float value);
    void ToggleAim();
    Engine::IEnumerator SwitchAiming();
    // Replays the scope's recoil clip "SightAnim" at real-time speed.
    void ShootAnimation();
    Engine::IEnumerator UpdateRandom();
    void FullRandomSpeed();
    void Shake(float z);
    // Whether `direction` lies within the yaw and pitch limits around the parent's forward.
    bool VerifyView(Engine::Vector3 direction) const;
    void SimplifyAngle();
    static float SimplifyAngleAxis(float value);
    static void SquerizeViewport(Engine::Camera* camera, bool reset);

    // How often the accelerometer was calibrated (play start, every resume); the recoil clips and the
    // shakes asked for, in order.
    int calibrations = 0;
    int shootAnimations = 0;
    std::vector<float> shakes;

    static void Reflect(auto& t) {
        t.Field("_touchSensivity", &CameraMovement::_touchSensivity)
            .Field("_zoomSensivity", &CameraMovement::_zoomSensivity)
            .Field("_touchAcceleration", &CameraMovement::_touchAcceleration)
            .Field("_accelerometerSensivity", &CameraMovement::_accelerometerSensivity)
            .Field("_accelerometerSensivityPower", &CameraMovement::_accelerometerSensivityPower)
            .Field("_accelerometerLinearity", &CameraMovement::_accelerometerLinearity)
            .Field("_aimSensivityMultiplier", &CameraMovement::_aimSensivityMultiplier)
            .Field("_maxAccelerometerInput", &CameraMovement::_maxAccelerometerInput)
            .Field("_maxAccelerometerInputAiming", &CameraMovement::_maxAccelerometerInputAiming)
            .Field("_zoomSensivityPower", &CameraMovement::_zoomSensivityPower)
            .Field("_zoomFovRetryAdjustmentFactor", &CameraMovement::_zoomFovRetryAdjustmentFactor)
            .Field("_maxRetryAdjustment", &CameraMovement::_maxRetryAdjustment)
            .Field("_clampXRotation", &CameraMovement::_clampXRotation)
            .Field("_clampYRotation", &CameraMovement::_clampYRotation)
            .Field("_minRotation", &CameraMovement::_minRotation)
            .Field("_maxRotation", &CameraMovement::_maxRotation)
            .Field("_aimDelay", &CameraMovement::_aimDelay)
            .Field("_crossHair", &CameraMovement::_crossHair)
            .Field("_crossHairView", &CameraMovement::_crossHairView)
            .Field("_weaponBob", &CameraMovement::_weaponBob)
            .Field("_randomChangeTime", &CameraMovement::_randomChangeTime)
            .Field("_randonChangeVariance", &CameraMovement::_randonChangeVariance)
            .Field("_instabilitySpeed", &CameraMovement::_instabilitySpeed)
            .Field("_randomSmooth", &CameraMovement::_randomSmooth)
            .Field("_lookToSpeed", &CameraMovement::_lookToSpeed)
            .Field("_zoomSwithSound", &CameraMovement::_zoomSwithSound)
            .Field("_fovChangeSpeedSlider", &CameraMovement::_fovChangeSpeedSlider)
            .Field("_recalibrateSeconds", &CameraMovement::_recalibrateSeconds)
            .Field("_smoothing", &CameraMovement::_smoothing)
            .Field("_smootingTime", &CameraMovement::_smootingTime)
            .Field("_weaponCamera", &CameraMovement::_weaponCamera)
            .Field("_myCamera", &CameraMovement::_myCamera)
            .Field("_killCamStartTrans", &CameraMovement::_killCamStartTrans)
            .Field("_sightControl", &CameraMovement::_sightControl);
        t.Method("CalibrateAndReset", &CameraMovement::CalibrateAndReset)
            .Method("ResetZoom", &CameraMovement::ResetZoom)
            .Method("ToggleAim", &CameraMovement::ToggleAim)
            .Method("FullRandomSpeed", &CameraMovement::FullRandomSpeed);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // One look step: the look-to turn, the field of view, then (in play) touch, tilt, sway and limits.
    virtual void UpdateMovement();
    virtual float GetZoom() const;
    float FOVChangeSpeed() const { return _fovChangeSpeedSlider; }
    Engine::Vector2 MaxAccelerometerInput() const;
    float TouchSensivity() const;
    Engine::Vector2 AccelerometerSensivity() const;

private:
    Engine::IEnumerator StartRoutine();
    Engine::Animator* WeaponAnimation();
    Engine::Vector2 TouchLook(float r);
    void Pinch();
    Engine::Vector2 TiltLook() const;
    Engine::Vector2 ResponseCurve(Engine::Vector2 input) const;
    // The sway's bound: the amplitude over the weapon's stability and the focus factor (0 when either is).
    float SwayScale() const;

    // Authored tunables.
    float _touchSensivity = 1.0f;
    float _zoomSensivity = 500.0f;
    float _touchAcceleration = 10.0f;
    Engine::Vector2 _accelerometerSensivity{1.0f, 1.0f};
    float _accelerometerSensivityPower = 2.0f;
    float _accelerometerLinearity = 0.125f;
    float _aimSensivityMultiplier = 1.0f;
    Engine::Vector2 _maxAccelerometerInput{1.0f, 1.0f};
    Engine::Vector2 _maxAccelerometerInputAiming{1.0f, 1.0f};
    float _zoomSensivityPower = 1.0f;
    float _zoomFovRetryAdjustmentFactor = 0.95f;
    int32_t _maxRetryAdjustment = 5;
    bool _clampXRotation = true;
    bool _clampYRotation = true;
    Engine::Vector2 _minRotation{-60.0f, -30.0f};
    Engine::Vector2 _maxRotation{60.0f, 30.0f};
    float _aimDelay = 0.0f;
    Engine::Ref<Engine::GameObject> _crossHair;
    Engine::Ref<Engine::GameObject> _crossHairView;
    Engine::Ref<Player::WeaponBob> _weaponBob;
    float _randomChangeTime = 2.0f;
    float _randonChangeVariance = 0.0f;
    float _instabilitySpeed = 0.0f;
    float _randomSmooth = 1.0f;
    float _lookToSpeed = 2.0f;
    Framework::AudioClipInfo _zoomSwithSound;
    float _fovChangeSpeedSlider = 15.0f;
    float _recalibrateSeconds = 2.5f;
    bool _smoothing = true;
    float _smootingTime = 20.0f;
    Engine::Ref<Engine::Camera> _weaponCamera;
    Engine::Ref<Engine::Camera> _myCamera;
    Engine::Ref<Engine::Transform> _killCamStartTrans;
    std::shared_ptr<Engine::RenderTexture> _scopeTexture;

    // Run-time state.
    float _fovCurrentSpeed = 0.0f;
    Engine::Vector2 _angle;
    Engine::Vector2 _startingAngle;
    Engine::Vector3 _initialDeviceAcceleration;
    float _startingZoom = 0.0f;
    float _currentZoom = 1.0f;
    int32_t _currentZoomLevel = 0;
    bool _reloading = false;
    bool _zooming = false;
    Engine::Vector2 _randomDelta;
    Engine::Vector2 _currentRandom;
    float _sensivityMultiplier = 1.0f;
    float _stabilityMultiplier = 1.0f;
    float _recalibrationTimer = 0.0f;
    std::vector<int> _draggingTouches;
    bool _lookingTo = false;
    Engine::Ref<Engine::Transform> _lookTo;
    std::optional<float> _overrideZoom;
    bool _ignoreTimeScale = false;
    float _targetFOV = 60.0f;
    float _lastZoom = 0.0f;
    float _lastTime = 0.0f;
    Engine::Vector2 _currentTouchDelta;
    Engine::Vector2 _extraInput;
    std::map<int, Engine::Vector2> _lastTouchPositions;
    Engine::Ref<Engine::Animator> _weaponAnimation;
    Engine::Ref<Kestrova::UI::Game::CrossHair::UISightControl> _sightControl;
    Engine::Quaternion _targetRotation = Engine::Quaternion::identity();
    bool _controlable = true;
    bool _allowHipShot = false;
    Engine::Connection _notify;
};

}  // namespace Player
