/*
 * Turns horizontal drags into yaw in two ways: UITurnCam turns only on frames where the drag
 * passes a threshold, while InertiaTurnTable keeps spinning after release and slows by friction.
 * Both ease their speed towards one wanted from the drag. The press and pointer handlers rotate
 * nothing themselves; they set focus or touch points that the per-frame updates act on. A lock
 * stops UITurnCam, but makes InertiaTurnTable ease to a set yaw.
 */
#include "ui/menus/rifle_view/turn_tables.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"

namespace Kestrova::UI::Menus {

namespace Mathf = Engine::Mathf;

void UITurnCam::ResetRotation() {
    if (!_target || !_turnAround) return;
    const Engine::Vector3 forward = _turnAround->position() - _target->position();
    _target->set_rotation(Engine::Quaternion::LookRotation(forward, Engine::Vector3::up()));
}

void UITurnCam::Start() {
    _rotationSpeed = _startRotationSpeed;
    ResetRotation();
}

void UITurnCam::LateUpdate() {
    if (_lock || _canRo || !_hasFocus || !_turnAround) return;
    const Engine::Vector2 drag = ChangeTouch - CurrentTouch;
    // CurrentTouch is left alone below the threshold, so small moves add up until they pass it.
    if (!(drag.magnitude() > _threshold)) return;
    // Dividing by the screen height makes the turn independent of resolution: a drag of 108 on a
    // height of 1080 gives 0.1 times the sensitivity.
    const float wanted = drag.x * _sensivity / static_cast<float>(Engine::Screen::height());
    _rotationSpeed = Mathf::Lerp(_rotationSpeed, wanted, Mathf::Clamp01(_acceleration * Engine::Time::deltaTime()));
    if (_ro) _turnAround->RotateAround(_ro->position(), Engine::Vector3::up(), -_rotationSpeed);
    else _turnAround->Rotate(Engine::Vector3::up(), -_rotationSpeed, Engine::Space::Self);
    // Marks the drag as used; otherwise a finger held still would keep turning the model.
    CurrentTouch = ChangeTouch;
}

float InertiaTurnTable::CurrentAngle() const { return transform()->eulerAngles().y; }

// Sets yaw only; pitch and roll become 0.
void InertiaTurnTable::SetCurrentAngle(float degrees) { transform()->set_rotation(Engine::Quaternion::Euler(0, degrees, 0)); }

void InertiaTurnTable::Start() {
    _rotationSpeed = _startRotationSpeed;
    ResetRotation();
}

void InertiaTurnTable::Update() {
    const float dt = Engine::Time::deltaTime();
    if (_lock) {
        const float yaw = _fixedAngle ? *_fixedAngle : LockedAngleWithoutFixed();
        transform()->set_rotation(Engine::Quaternion::Slerp(transform()->rotation(), Engine::Quaternion::Euler(0, yaw, 0),
                                                            _resetTime * dt));
        return;
    }
    if (_hasFocus) {
        const Engine::Vector2 touch = Touch();
        const float drag = touch.x - _lastTouch.x;
        const float wanted = Mathf::Clamp(-drag * _sensivity / static_cast<float>(Engine::Screen::height()),
                                          -_maxRotation, _maxRotation);
        _rotationSpeed = Mathf::Lerp(_rotationSpeed, wanted, Mathf::Clamp01(_acceleration * dt));
        _lastTouch = touch;
    } else if (Mathf::Abs(_rotationSpeed) > _startRotationSpeed) {
        // Slows the spin after release: a speed of 50 with friction 2 and a 0.1 s frame becomes
        // 40. At or below the start speed it is no longer reduced.
        _rotationSpeed -= _rotationSpeed * _friction * dt;
    }
    transform()->Rotate(Engine::Vector3::up(), _rotationSpeed * dt, Engine::Space::Self);
}

void TurnTable::OnPress() {
    _hasFocus = true;
    Engine::Debug::Log("On Pressed");
}

void TurnTable::OnRelease() {
    _hasFocus = false;
    Engine::Debug::Log(" OnRelease");
}

void UIRifleViewWindow::OnPointerDown(Engine::UI::PointerEventData& e) {
    if (!_turnTable) return;
    // Both points start equal, so the press itself counts as no drag.
    _turnTable->CurrentTouch = e.position;
    _turnTable->ChangeTouch = e.position;
    _turnTable->SetHasFocus(true);
}

void UIRifleViewWindow::OnDrag(Engine::UI::PointerEventData& e) {
    if (_turnTable) _turnTable->ChangeTouch = e.position;
}

void UIRifleViewWindow::OnPointerUp(Engine::UI::PointerEventData&) {
    if (_turnTable) _turnTable->SetHasFocus(false);
}

}  // namespace Kestrova::UI::Menus
