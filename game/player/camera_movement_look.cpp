// The aim camera's look step: the turn toward a look-to target, the field-of-view smoothing, and in play
// the touch look (one-finger drag or two-finger pinch), the tilt look, the sway, the limits and the
// recalibrate button.
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/event_system.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"

namespace Player {

using Engine::Vector2;

namespace {
// The longest real-time step one look step integrates, seconds.
constexpr float kMaxRealStep = 0.02f;
// A pinch must change the finger distance by more than this per frame to zoom, pixels.
constexpr float kPinchDeadZone = 5.0f;
}  // namespace

// Adds a power curve and a linear part along the input's direction. With power 2 and linearity
// 0.5, an input of length 3 gives 9 + 1.5 = 10.5. Zero input gets a zero unit vector, which avoids
// dividing by zero.
Vector2 CameraMovement::ResponseCurve(Vector2 input) const {
    const float length = input.magnitude();
    const Vector2 unit = length > 0.0f ? input / length : Vector2::zero();
    return unit * std::pow(length, _accelerometerSensivityPower) + input * _accelerometerLinearity;
}

void CameraMovement::UpdateMovement() {
    const float now = Engine::Time::realtimeSinceStartup();
    // After a stall of half a second the view still moves only by a 0.02 s step, so it does not
    // jump.
    const float r = Engine::Mathf::Clamp(now - _lastTime, 0.0f, kMaxRealStep);
    _lastTime = now;
    Engine::Transform* t = transform();

    // A look-to turn with a live target takes the whole step: the return below skips field of view
    // and player input. Without a target the normal look goes on.
    if (_lookingTo) {
        if (Engine::Transform* target = _lookTo.get()) {
            const Engine::Quaternion look = Engine::Quaternion::LookRotation(target->position() - t->position());
            t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, Engine::Mathf::Clamp01(r * _lookToSpeed)));
            return;
        }
    }

    // SmoothDamp takes a time, hence the reciprocal: a change speed of 4 means about 0.25 s. This
    // stands before the state test, so the field of view also settles outside play.
    if (Engine::Camera* camera = _myCamera.get())
        camera->fieldOfView = Engine::Mathf::SmoothDamp(camera->fieldOfView, _targetFOV, _fovCurrentSpeed,
                                                        1.0f / FOVChangeSpeed(), 100000.0f, r);

    LevelController* level = LevelController::Instance();
    if (!level || level->State() != LevelController::LevelState::Sniping) return;

    const bool tilt = !App::UseTouchControl();
    if (tilt) {
        _currentTouchDelta = Vector2::zero();
    } else {
        const Vector2 look = TouchLook(r);
        // The look eases toward the finger's speed; once the finger lifts, TouchLook gives zero
        // and the motion fades out.
        _currentTouchDelta = Vector2::Lerp(_currentTouchDelta, look, r * _touchAcceleration);
    }
    const Vector2 a = tilt ? TiltLook() : Vector2::zero();

    const float frame = Engine::Time::deltaTime();
    // Doubling `_stabilityMultiplier` halves the share of the way to `_currentRandom` covered per
    // frame, so the sway changes more slowly.
    _randomDelta = Vector2::Lerp(_randomDelta, _currentRandom, _randomSmooth * frame / _stabilityMultiplier);

    Vector2 input = _currentTouchDelta + a + _randomDelta + _extraInput;
    // Extra input counts for one step. Outside play the return above comes first, so it waits for
    // the next step in play.
    _extraInput = Vector2::zero();
    if (App::InvertYAxis()) input.y = -input.y;

    // The input is a speed, so it is scaled by a step: the capped real one when time scale is
    // ignored, which keeps aiming at full pace in slow motion.
    _angle = _angle + input * (_ignoreTimeScale ? r : frame);
    SimplifyAngle();
    if (_clampXRotation) _angle.x = Engine::Mathf::Clamp(_angle.x, _minRotation.x, _maxRotation.x);
    if (_clampYRotation) _angle.y = Engine::Mathf::Clamp(_angle.y, _minRotation.y, _maxRotation.y);

    const bool atUpper = _angle.y >= _maxRotation.y - 0.1f;
    const bool atLower = _angle.y <= _minRotation.y + 0.1f && _clampYRotation;
    // Time near a limit adds up, and one frame away from both sets it back to 0, so a brief touch
    // of the limit does not bring up the button.
    _recalibrationTimer = atUpper || atLower ? _recalibrationTimer + frame : 0.0f;

    // Vertical look is a turn about x and horizontal look one about y, hence the swapped order.
    // The zero roll also removes what Shake added, at once or gradually with smoothing.
    _targetRotation = Engine::Quaternion::Euler(_angle.y, _angle.x, 0.0f);
    t->set_localRotation(_smoothing ? Engine::Quaternion::Slerp(t->localRotation(), _targetRotation, _smootingTime * frame)
                                    : _targetRotation);

    if (Kestrova::UI::Game::GameScreen::UIHUD* hud = level->HUD())
        hud->SetShowRecalibrate(tilt && _recalibrationTimer >= _recalibrateSeconds);
}

Vector2 CameraMovement::TouchLook(float /*r*/) {
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    if (touches.empty()) return Vector2::zero();
    bool anyOverInterface = false;
    for (const Engine::Touch& touch : touches)
        anyOverInterface = anyOverInterface || Engine::UI::EventSystem::IsPointerOverGameObject(touch.fingerId);
    // One finger over the interface keeps two touches from being a pinch; they are then read as
    // drags.
    if (touches.size() >= 2 && !anyOverInterface) {
        Pinch();
        return Vector2::zero();
    }

    Vector2 sum;
    int count = 0;
    for (const Engine::Touch& touch : touches) {
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                if (!Engine::UI::EventSystem::IsPointerOverGameObject(touch.fingerId))
                    _lastTouchPositions[touch.fingerId] = touch.position;
                break;
            case Engine::TouchPhase::Moved:
                // A finger that began over the interface has no stored position: its first move
                // only records one, and later moves count from there.
                if (auto stored = _lastTouchPositions.find(touch.fingerId); stored != _lastTouchPositions.end()) {
                    sum = sum + (touch.position - stored->second) / static_cast<float>(Engine::Screen::height());
                    ++count;
                }
                _lastTouchPositions[touch.fingerId] = touch.position;
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                _lastTouchPositions.erase(touch.fingerId);
                break;
            case Engine::TouchPhase::Stationary:
                break;
        }
    }
    // The average keeps two fingers dragging together from turning the view twice as fast.
    if (count >= 1) sum = sum / static_cast<float>(count);
    // Screen heights per sixtieth of a second; a frame without real time has no speed to give.
    const float sixtieths = Engine::Time::unscaledDeltaTime() * 60.0f;
    if (sixtieths <= 0.0f) return Vector2::zero();
    // A drag of 0.1 screen heights in a 1/30 s frame spans two sixtieths, so the curve gets 0.05
    // and the speed does not depend on frame rate.
    return ResponseCurve(sum / sixtieths) * TouchSensivity();
}

void CameraMovement::Pinch() {
    const Engine::Touch t0 = Engine::Input::GetTouch(0);
    const Engine::Touch t1 = Engine::Input::GetTouch(1);
    if (t0.phase == Engine::TouchPhase::Began || t1.phase == Engine::TouchPhase::Began) {
        _lastTouchPositions[0] = t0.position;
        _lastTouchPositions[1] = t1.position;
    }
    if (t0.phase == Engine::TouchPhase::Moved || t1.phase == Engine::TouchPhase::Moved) {
        auto s0 = _lastTouchPositions.find(0);
        auto s1 = _lastTouchPositions.find(1);
        if (s0 != _lastTouchPositions.end() && s1 != _lastTouchPositions.end()) {
            const float d0 = Vector2::Distance(s0->second, s1->second);
            const float d1 = Vector2::Distance(t0.position, t1.position);
            LevelController* level = LevelController::Instance();
            Kestrova::UI::Game::GameScreen::UIHUD* hud = level ? level->HUD() : nullptr;
            // Spreading the fingers from 200 to 260 pixels with `_zoomSensivity` 100 adds 0.6 to
            // the zoom.
            if (hud && std::fabs(d0 - d1) > kPinchDeadZone) hud->SetCurrentZoom(hud->CurrentZoom() - (d0 - d1) / _zoomSensivity);
        }
        // Stored even inside the dead zone, so a slow pinch of 4 pixels a frame does not add up to
        // a zoom.
        _lastTouchPositions[0] = t0.position;
        _lastTouchPositions[1] = t1.position;
    }
    if (t0.phase == Engine::TouchPhase::Ended || t1.phase == Engine::TouchPhase::Ended) _lastTouchPositions.clear();
}

Vector2 CameraMovement::TiltLook() const {
    const Vector2 sensitivity = AccelerometerSensivity();
    if (sensitivity.magnitude() <= 0.0f) return Vector2::zero();
    const Engine::Vector3 a = Engine::Input::acceleration();
    const Engine::Vector3 c{0.0f, a.y, a.z};
    const Engine::Vector3 c0{0.0f, _initialDeviceAcceleration.y, _initialDeviceAcceleration.z};
    // This is the x part of the cross product of the present and the calibrated gravity, 0 in the
    // calibrated pose. From (0, 0, -1) to (0, -0.5, -0.87) it is 0.5, which gives a vertical angle
    // of about -0.52 radians.
    const float crossX = c.y * c0.z - c.z * c0.y;
    // Shaking the device can push a reading past 1, where asin would return NaN; the clamps
    // prevent that.
    const Vector2 u{std::asin(Engine::Mathf::Clamp(a.x, -1.0f, 1.0f)), std::asin(Engine::Mathf::Clamp(-crossX, -1.0f, 1.0f))};
    Vector2 curve = ResponseCurve(u);
    const Vector2 bound = MaxAccelerometerInput();
    // Bounded before the sensitivity is applied, so a higher sensitivity also raises the fastest
    // possible turn.
    curve.x = Engine::Mathf::Clamp(curve.x, -bound.x, bound.x);
    curve.y = Engine::Mathf::Clamp(curve.y, -bound.y, bound.y);
    return Vector2::Scale(curve, sensitivity);
}

}  // namespace Player
