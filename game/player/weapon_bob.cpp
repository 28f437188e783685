/*
 * Moves the weapon holder in each unpaused frame while it has a weapon. UpdateBob steers it either
 * to a sway pose, worked out from how far its parent has turned, or to where the scope meets the
 * parent's origin; UpdateReload then plays a timed move to the weapon's reload pose and back.
 * Start has to run first, as it records the rest position and the parent. StartReloadAnimation
 * just sets state for later updates.
 */
#include "game/player/weapon_bob.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/time.hpp"
#include "framework/time/game_time.hpp"
#include "game/player/weapon.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Player {

Player::Weapon* WeaponBob::GetWeapon() const { return _weapon.get(); }

void WeaponBob::SetWeapon(Player::Weapon* weapon) {
    _weapon = weapon;
    if (!weapon) return;
    Engine::Transform* parent = _reloadObject ? _reloadObject->transform() : transform();
    Engine::Transform* model = weapon->transform();
    model->SetParent(parent, false);
    model->set_localPosition(Engine::Vector3::zero());
    model->set_localRotation(Engine::Quaternion::identity());
    model->set_localScale(Engine::Vector3::one());
}

float WeaponBob::ReloadTime() const {
    const Player::Weapon* weapon = _weapon.get();
    const WeaponDatas::WeaponData* data = weapon ? weapon->Data() : nullptr;
    return data ? data->UpgradeParams().ReloadTime() : 0.0f;
}

void WeaponBob::Start() {
    _startPosition = transform()->localPosition();
    _followTarget = transform()->parent();
    if (Engine::Transform* follow = _followTarget.get()) _lastForward = follow->forward();
}

void WeaponBob::Update() {
    if (!_weapon || GameTime::Paused()) return;
    UpdateBob();
    // Runs after the sway: without a reload object both write the holder's own transform, and the
    // reload pose has to win.
    if (_reloading) UpdateReload();
}

void WeaponBob::UpdateBob() {
    Engine::Transform* follow = _followTarget.get();
    Engine::Transform* self = transform();
    const float frame = Engine::Time::deltaTime();
    // The cap keeps blend factors small after a long frame: with a smoothness of 10, a 0.1 s frame
    // blends by 0.2 instead of 1.0.
    const float dt = std::clamp(frame, 0.0f, 0.02f);
    const WeaponDatas::WeaponData* data = _weapon->Data();
    const bool holdAtEye = dt == 0.0f || (_aiming && !(data && data->AllowedHipShot()));
    if (holdAtEye) {
        // A zero frame leaves the smoothing without time: nothing moves.
        if (frame <= 0.0f) return;
        Engine::Vector3 offset;
        // The scope's place in the parent's space is the error to remove. With the holder at (0.3,
        // -0.2, 0.5) and the scope at (0.1, -0.05, 0.2), the target is (0.2, -0.15, 0.3). Without
        // a scope the target is the current position.
        if (Engine::Transform* scope = _weapon->Scope(); scope && follow) offset = follow->InverseTransformPoint(scope->position());
        const Engine::Vector3 target = self->localPosition() - offset;
        self->set_localPosition(Engine::Vector3::SmoothDamp(self->localPosition(), target, _aimVelocity, 1.0f / _aimSpeed,
                                                            std::numeric_limits<float>::infinity(), frame));
        self->set_localRotation(Engine::Quaternion::Lerp(self->localRotation(), Engine::Quaternion::identity(), dt * _bobSmoothness));
        return;
    }
    if (!follow) return;
    const Engine::Vector3 forward = follow->forward();
    float positionSmoothness = _positionBobSmoothness;
    // Turn per sixtieth of a second, so the frame rate does not change the sway: 0.02 in 1/60 s
    // and 0.01 in 1/120 s both give 0.02. The reload divisor is 15 times smaller, which makes the
    // same turn count 15 times as much.
    Engine::Vector3 delta = (forward - _lastForward) / (dt * 60.0f);
    if (_reloading) {
        delta = (forward - _lastForward) / (dt * 4.0f);
        positionSmoothness *= _reloadBobMultiplier;
    }
    _lastForward = forward;
    const Engine::Vector3 v = self->InverseTransformDirection(delta);
    const Engine::Vector3 targetPosition =
        _startPosition + Engine::Vector3(v.x * _positionBobSensivity.x, v.y * _positionBobSensivity.y, 0.0f);
    self->set_localPosition(Engine::Vector3::Lerp(self->localPosition(), targetPosition, dt * positionSmoothness));
    const Engine::Quaternion targetRotation = Engine::Quaternion::Euler(v.y * _bobSensivity.y, v.x * _bobSensivity.x, 0.0f);
    self->set_localRotation(Engine::Quaternion::Lerp(self->localRotation(), targetRotation, dt * _bobSmoothness));
}

void WeaponBob::StartReloadAnimation() {
    _reloading = true;
    _reloadVarsCalculated = false;
    _reloadStartTime = Engine::Time::time();
    const float reloadTime = ReloadTime();
    // At most half the reload, so the way out and the way back cannot overlap: with a moving time
    // of 0.5, a reload of 3 keeps 0.5 and one of 0.8 gets 0.4.
    _currentReloadMovingTime = reloadTime >= 2.0f * _reloadMovingTime ? _reloadMovingTime : reloadTime * 0.5f;
}

void WeaponBob::CalculateReloadVars() {
    Engine::Transform* reload = _reloadObject ? _reloadObject->transform() : transform();
    _reloadStartPosition = reload->localPosition();
    _reloadStartRotation = reload->localRotation();
    _reloadEndPosition = _weapon->ReloadingPos();
    // The weapon's reload rotation is added to the starting angles, while its reload position
    // replaces the starting one.
    _reloadEndRotation = Engine::Quaternion::Euler(_reloadStartRotation.eulerAngles() + _weapon->ReloadingRot());
    _reloadVarsCalculated = true;
}

void WeaponBob::UpdateReload() {
    if (!_reloadVarsCalculated) CalculateReloadVars();
    Engine::Transform* reload = _reloadObject ? _reloadObject->transform() : transform();
    const float t = Engine::Time::time() - _reloadStartTime;
    const float m = _currentReloadMovingTime;
    const float reloadTime = ReloadTime();
    auto pose = [&](float k) {
        reload->set_localPosition(_reloadStartPosition * (1.0f - k) + _reloadEndPosition * k);
        reload->set_localRotation(Engine::Quaternion::Lerp(_reloadStartRotation, _reloadEndRotation, k));
    };
    if (m > 0.0f && t < m) pose(_reloadCurve.Evaluate(t / m));
    // In a reload of 3 with m at 0.5, the first half second moves out, the pose then rests, and
    // from 2.5 one minus the curve brings it back. The min holds a late last frame, say t at 3.01,
    // at the curve's end.
    if (m > 0.0f && t > reloadTime - m) pose(_reloadCurve.Evaluate(std::min((t - (reloadTime - m)) / m, 1.0f)) * -1.0f + 1.0f);
    if (t > reloadTime) _reloading = false;
}

}  // namespace Player
