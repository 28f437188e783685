#pragma once
// The turntables the 3D item views stand their models on:
//   UITurnCam   the rifle view's: turns `TurnAround` by the finger's horizontal drag, per frame and
//               without inertia, only in free mode (`CanRo` and `Lock` off) and while the finger moves
//               more than `_threshold` pixels (small moves add up). Its step runs in LateUpdate, after
//               the view's own step of the same frame.
//   TurnTable   the scene rifle view's: spins its node with inertia, follows a drag (`CurrentTouch`),
//               slows by friction after release down to `_startRotationSpeed` and keeps that speed;
//               while locked it returns to `FixedAngle` (-90 degrees without one).
//   UITurnTable the same for menu layouts, reading `ChangeTouch` and returning to `_startingAngle`.
//   UIRifleViewWindow  the window over the rifle view whose touch area feeds a UITurnCam.
//
// Authored fields: UITurnCam "_startRotationSpeed", "_sensivity", "_acceleration", "_turnAround",
// "_target", "_threshold", "_ro"; TurnTable/UITurnTable "_startingAngle", "_startRotationSpeed",
// "_sensivity", "_maxRotation", "_acceleration", "_friction", "_resetTime"; UIRifleViewWindow
// "_turnTable".
#include <optional>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/pointer_events.hpp"
#include "framework/menu/ui_window.hpp"

namespace Kestrova::UI::Menus {

class UITurnCam : public Engine::Behaviour {
public:
    bool Lock() const { return _lock; }
    void SetLock(bool value) { _lock = value; }
    bool CanRo() const { return _canRo; }
    void SetCanRo(bool value) { _canRo = value; }
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool value) { _hasFocus = value; }
    // A value locks, none unlocks.
    void SetFixedAngle(std::optional<float> angle) {
        _fixedAngle = angle;
        _lock = angle.has_value();
    }
    Engine::Transform* TurnAround() const { return _turnAround.get(); }
    Engine::Transform* RoPosition() const { return _ro.get(); }
    void SetRoPosition(Engine::Transform* point) { _ro = point; }
    float RotationSpeed() const { return _rotationSpeed; }

    // Turns `_target` to look at `_turnAround`, the world's up as up.
    void ResetRotation();
    void OnPress() { _hasFocus = true; }
    void OnRelease() { _hasFocus = false; }

    void Start() override;
    void LateUpdate() override;

    static void Reflect(auto& t) {
        t.Field("_startRotationSpeed", &UITurnCam::_startRotationSpeed)
            .Field("_sensivity", &UITurnCam::_sensivity)
            .Field("_acceleration", &UITurnCam::_acceleration)
            .Field("_turnAround", &UITurnCam::_turnAround)
            .Field("_target", &UITurnCam::_target)
            .Field("_threshold", &UITurnCam::_threshold)
            .Field("_ro", &UITurnCam::_ro);
        t.Method("OnPress", &UITurnCam::OnPress).Method("OnRelease", &UITurnCam::OnRelease);
    }

    float _startRotationSpeed = 0;
    float _sensivity = 1;
    float _acceleration = 1;
    Engine::Ref<Engine::Transform> _turnAround;
    Engine::Ref<Engine::Transform> _target;
    float _threshold = 0.1f;  // pixels
    Engine::Ref<Engine::Transform> _ro;
    Engine::Vector2 CurrentTouch;  // pixels, at the last turning step
    Engine::Vector2 ChangeTouch;   // pixels, the latest pointer position

private:
    float _rotationSpeed = 0;  // degrees per frame
    bool _hasFocus = false;
    bool _lock = true;
    std::optional<float> _fixedAngle;
    bool _canRo = true;
};

// The inertia turntable of TurnTable and UITurnTable; they differ in the touch they read and the angle
// they return to while locked without a fixed angle.
class InertiaTurnTable : public Engine::Behaviour {
public:
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool value) { _hasFocus = value; }
    bool Lock() const { return _lock; }
    void SetLock(bool value) { _lock = value; }
    void SetFixedAngle(std::optional<float> angle) {
        _fixedAngle = angle;
        _lock = angle.has_value();
    }
    // The node's world yaw, degrees; writing sets a rotation of that yaw only.
    float CurrentAngle() const;
    void SetCurrentAngle(float degrees);
    float RotationSpeed() const { return _rotationSpeed; }
    void ResetRotation() { SetCurrentAngle(_startingAngle); }

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_startingAngle", &InertiaTurnTable::_startingAngle)
            .Field("_startRotationSpeed", &InertiaTurnTable::_startRotationSpeed)
            .Field("_sensivity", &InertiaTurnTable::_sensivity)
            .Field("_maxRotation", &InertiaTurnTable::_maxRotation)
            .Field("_acceleration", &InertiaTurnTable::_acceleration)
            .Field("_friction", &InertiaTurnTable::_friction)
            .Field("_resetTime", &InertiaTurnTable::_resetTime);
    }

    float _startingAngle = 0;       // degrees
    float _startRotationSpeed = 0;  // degrees per second
    float _sensivity = 1;
    float _maxRotation = 360;  // degrees per second
    float _acceleration = 1;
    float _friction = 1;   // per second
    float _resetTime = 1;  // per second

protected:
    virtual Engine::Vector2 Touch() const = 0;
    virtual float LockedAngleWithoutFixed() const = 0;
    bool _hasFocus = false;

private:
    float _rotationSpeed = 0;  // degrees per second
    Engine::Vector2 _lastTouch;
    bool _lock = false;
    std::optional<float> _fixedAngle;
};

class TurnTable : public InertiaTurnTable {
public:
    void OnPress();
    void OnRelease();
    static void Reflect(auto& t) {
        InertiaTurnTable::Reflect(t);
        t.Method("OnPress", &TurnTable::OnPress).Method("OnRelease", &TurnTable::OnRelease);
    }
    Engine::Vector2 CurrentTouch;

protected:
    Engine::Vector2 Touch() const override { return CurrentTouch; }
    float LockedAngleWithoutFixed() const override { return -90.0f; }
};

class UITurnTable : public InertiaTurnTable {
public:
    void OnPress() { _hasFocus = true; }
    void OnRelease() { _hasFocus = false; }
    static void Reflect(auto& t) {
        InertiaTurnTable::Reflect(t);
        t.Method("OnPress", &UITurnTable::OnPress).Method("OnRelease", &UITurnTable::OnRelease);
    }
    Engine::Vector2 CurrentTouch;
    Engine::Vector2 ChangeTouch;

protected:
    Engine::Vector2 Touch() const override { return ChangeTouch; }
    float LockedAngleWithoutFixed() const override { return _startingAngle; }
};

class UIRifleViewWindow : public HVFramework::Menu::UIWindow,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

    static void Reflect(auto& t) {
        HVFramework::Menu::UIWindow::Reflect(t);
        t.Field("_turnTable", &UIRifleViewWindow::_turnTable);
    }

    Engine::Ref<UITurnCam> _turnTable;
};

}  // namespace Kestrova::UI::Menus
