#pragma once
// Player::WeaponBob: the weapon holder. It carries the weapon model under its reload object, sways it
// with the followed view's look changes, brings the scope to the eye while aiming (weapons without hip
// shots), and runs the reload dip when started.
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Player {

class Weapon;

class WeaponBob : public Engine::Behaviour {
public:
    Player::Weapon* GetWeapon() const;
    // Parents the model under the reload object and resets its local pose.
    void SetWeapon(Player::Weapon* weapon);
    bool Aiming() const { return _aiming; }
    void SetAiming(bool aiming) { _aiming = aiming; }
    // Seconds, from the held weapon's definition; 0 without one.
    float ReloadTime() const;
    void StartReloadAnimation();
    bool IsReloadMoving() const { return _reloading; }
    float CurrentReloadMovingTime() const { return _currentReloadMovingTime; }

    static void Reflect(auto& t) {
        t.Field("_bobSensivity", &WeaponBob::_bobSensivity)
            .Field("_bobSmoothness", &WeaponBob::_bobSmoothness)
            .Field("_positionBobSensivity", &WeaponBob::_positionBobSensivity)
            .Field("_positionBobSmoothness", &WeaponBob::_positionBobSmoothness)
            .Field("_aimSpeed", &WeaponBob::_aimSpeed)
            .Field("_reloadCurve", &WeaponBob::_reloadCurve)
            .Field("_reloadMovingTime", &WeaponBob::_reloadMovingTime)
            .Field("_reloadObject", &WeaponBob::_reloadObject)
            .Field("_reloadBobMultiplier", &WeaponBob::_reloadBobMultiplier)
            .Method("StartReloadAnimation", &WeaponBob::StartReloadAnimation);
    }

    void Start() override;
    void Update() override;

private:
    void UpdateBob();
    void UpdateReload();
    void CalculateReloadVars();

    Engine::Vector2 _bobSensivity;
    float _bobSmoothness = 0.0f;
    Engine::Vector2 _positionBobSensivity;
    float _positionBobSmoothness = 0.0f;
    float _aimSpeed = 1.0f;
    Engine::AnimationCurve _reloadCurve;
    float _reloadMovingTime = 0.0f;
    Engine::Ref<Engine::GameObject> _reloadObject;
    float _reloadBobMultiplier = 1.0f;
    bool _aiming = false;
    Engine::Vector3 _lastForward;
    Engine::Vector3 _startPosition;
    Engine::Vector3 _aimVelocity;
    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Ref<Player::Weapon> _weapon;
    bool _reloading = false;
    bool _reloadVarsCalculated = false;
    float _reloadStartTime = 0.0f;
    Engine::Vector3 _reloadStartPosition, _reloadEndPosition;
    Engine::Quaternion _reloadStartRotation, _reloadEndRotation;
    float _currentReloadMovingTime = 0.0f;
};

}  // namespace Player
