/*
 * Drives the kill camera as two phases stepped from LateUpdate: Fly moves the bullet and the
 * chasing camera by one progress value, and DeathView takes over once Arrive has switched the
 * flags. Show prepares the shared state both phases read, above all the start, the hit point, the
 * progress and the last step's time. The phases also write the global time scale, which changes
 * the game time the next frames receive, so the curves shape the speed of the film itself.
 */
#include "game/mission/kill_cam.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/transform.hpp"
#include "framework/time/game_time.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/kill_cam_bullet.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/weapon.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

constexpr float kMaxSmoothingStep = 0.02f;  // real seconds
constexpr float kBarrelSpeed = 75.0f;       // metres per second per unit of bullet speed

}  // namespace

// ---- set-up and the bullet model ----

void KillCam::Start() { SetUp(); }

void KillCam::SetUp() {
    // Start and Show both call this, so the guard keeps the cameras from being listed twice and
    // the starting field of view from being read again.
    if (_setUp) return;
    _setUp = true;
    for (Engine::Camera* camera : gameObject()->GetComponentsInChildren<Engine::Camera>(true)) _cameras.emplace_back(camera);
    _bulletSound = gameObject()->GetComponentInChildren<Engine::AudioSource>(true);
    if (!_cameras.empty()) _camStartFOV = _cameras.front()->fieldOfView;
    if (Engine::Transform* base = _baseCamera.get()) {
        base->gameObject()->SetActive(false);
        RadialBlur* blur = base->gameObject()->GetComponent<RadialBlur>();
        ::Quality* quality = App::Quality();
        if (blur && quality && quality->DisableKillCamEffects()) {
            Engine::Destroy(blur);
            // Cleared so that the member below does not keep a component that is about to be
            // destroyed.
            blur = nullptr;
        }
        _radialBlur = blur;
    }
    if (!_bullet) {
        ::User::Profile* profile = App::User();
        WeaponDatas::BulletSkinData* skin = profile ? profile->SelectedBulletSkin() : nullptr;
        BuildBullet(skin ? skin->KillCamPrefab() : nullptr);
    }
}

// Every failure returns with `_bullet` as it was, which is empty for both callers; Show and Fly
// then adopt an empty object. A custom template replaces only the model: the weapon and its own
// bullet are still required, because the barrel offset is read from the weapon.
void KillCam::BuildBullet(Engine::GameObject* customTemplate) {
    LevelController* controller = LevelController::Instance();
    WeaponDatas::WeaponData* weapon = controller ? controller->PlayerWeapon() : nullptr;
    if (!weapon) {
        Engine::Debug::LogWarning("No Weapon", this);
        return;
    }
    Engine::GameObject* prefab = weapon->Prefab();
    if (!prefab) {
        Engine::Debug::LogError("KillCam : weapon prefab is null" + weapon->Name(), this);
        return;
    }
    Player::Weapon* gun = prefab->GetComponent<Player::Weapon>();
    if (!gun || !gun->KillCamBullet()) {
        Engine::Debug::LogError("KillCam : weapon prefab configuration  error :" + weapon->Name(), this);
        return;
    }
    Engine::GameObject* model = Engine::Instantiate(customTemplate ? customTemplate : gun->KillCamBullet());
    if (!model) return;
    _bulletStartOffset = -gun->BarrelOffset();
    Adopt(model);
}

void KillCam::Adopt(Engine::GameObject* model) {
    model->transform()->SetParent(transform(), false);
    HVFramework::Util::Utils::ResetLocal(model->transform());
    // Stays hidden until Fly sees progress above 0, so the model does not show while it is inside
    // the barrel.
    model->SetActive(false);
    _bullet = model->transform();
}

void KillCam::ChangeBullet(Engine::GameObject* newBullet) {
    if (Engine::Transform* old = _bullet.get()) Engine::Destroy(old->gameObject());
    _bullet = nullptr;
    BuildBullet(newBullet);
}

Engine::Camera* KillCam::MainCamera() const {
    Engine::Transform* base = _baseCamera.get();
    return base ? base->gameObject()->GetComponent<Engine::Camera>() : nullptr;
}

RadialBlur* KillCam::Blur() const { return _radialBlur.get(); }

void KillCam::SetFieldOfView(float fov) {
    for (const auto& camera : _cameras)
        if (Engine::Camera* c = camera.get()) c->fieldOfView = fov;
}

void KillCam::Reset() {
    gameObject()->SetActive(false);
    GameTime::set_TimeScale(1.0f);
}

// ---- the film ----

void KillCam::Show(Engine::Transform* start, Engine::Transform* target, const Engine::Vector3& hitPoint) {
    SetUp();
    if (!_bullet) BuildBullet(nullptr);
    // Without a model the film still runs on an empty stand-in, so its end still comes.
    if (!_bullet) Adopt(Engine::GameObject::Create("KillCamBullet"));
    LevelController* controller = LevelController::Instance();
    if (controller) controller->SetState(LevelController::LevelState::KillCam);
    _isHitable = target && target->gameObject()->GetComponent<Hitable>();

    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    Player::CameraMovement* aim = shooter ? shooter->AimCamera() : nullptr;
    Engine::Transform* base = _baseCamera.get();
    _camPosition = aim ? aim->KillCamStartPosition() : (base ? base->position() : transform()->position());
    if (base) {
        base->gameObject()->SetActive(true);
        base->SetPositionAndRotation(_camPosition, aim ? aim->transform()->rotation() : base->rotation());
    }
    SetFieldOfView(_camStartFOV);
    Engine::Transform* bullet = _bullet.get();
    bullet->gameObject()->SetActive(false);

    _startTransform = start;
    _startPosition = start ? start->position() : _camPosition;
    _target = target;
    _hitPoint = hitPoint;
    // The hit point is kept in the target's local space, so it follows a moving target. With no
    // target it falls on the start, which gives a flight of no length.
    _lastHitWorld = target ? target->TransformPoint(hitPoint) : _startPosition;
    // A barrel offset of 0.5 m and a distance of 100 m start the progress at -0.005, half a metre
    // behind the muzzle. This length only sets that start; Fly measures again to the hit point.
    _distance = target ? Engine::Vector3::Distance(_startPosition, target->position()) : 0.0f;
    // At or below 0 the flight starts inside the barrel; a flight of no length starts at the muzzle.
    _normalPosition = _distance > 0.0f ? _bulletStartOffset / _distance : 0.0f;
    bullet->SetPositionAndRotation(_startPosition, start ? start->rotation() : Engine::Quaternion::identity());

    _running = true;
    _velocity = Engine::Vector3::zero();
    const Engine::Vector2 swing = Engine::Random::insideUnitCircle() * _camSideSpeed;
    _camOffsetVelocity = {swing.x, swing.y, 0.0f};
    _camOffset = {_camSideAmplitude.x, _camSideAmplitude.y, 0.0f};
    // Without this the first step would count the real time since the rig last moved.
    _lastTime = Engine::Time::realtimeSinceStartup();
    // Flips the sideways drift of the death view in about half of the films, so the camera leaves
    // to either side.
    if (Engine::Random::value() >= 0.5f) _deathCamRotate = -_deathCamRotate;
    GameTime::set_TimeScale(_timeScaleCurve.Evaluate(0.0f));
    if (Engine::AudioSource* sound = _bulletSound.get()) sound->Play();
}

Engine::Vector3 KillCam::HitPointNow() {
    if (Engine::Transform* target = _target.get()) _lastHitWorld = target->TransformPoint(_hitPoint);
    return _lastHitWorld;
}

void KillCam::LateUpdate() {
    if ((!_running && !_death) || GameTime::Paused()) return;
    const float now = Engine::Time::realtimeSinceStartup();
    // `s` is the smoothing step in real time and `dt` below is scaled game time; both are read
    // before Fly changes the time scale.
    const float s = std::clamp(now - _lastTime, 0.0f, kMaxSmoothingStep);
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 w = HitPointNow();
    // Arrive sets `_death` inside this call, so the first death step runs in the same frame as the
    // arrival.
    if (_running) Fly(s, dt, w);
    if (_death) {
        // The death view watches its target; with the target gone the frame does not count.
        if (!_target) return;
        DeathView(s, dt, w);
    }
    _lastTime = now;
}

void KillCam::OnApplicationPause(bool) { _lastTime = Engine::Time::realtimeSinceStartup(); }

void KillCam::Fly(float s, float dt, Engine::Vector3 w) {
    if (!_bullet) Adopt(Engine::GameObject::Create("KillCamBullet"));
    Engine::Transform* bullet = _bullet.get();
    bullet->LookAt(w);
    // Closes a share of the gap to cruising speed each step: from 0 toward 1 with acceleration 5
    // and a step of 0.02 s, the speed becomes 0.1.
    _bulletCurrentSpeed = Engine::Mathf::Lerp(_bulletCurrentSpeed, _bulletSpeed, s * _bulletAcceleration);
    _distance = Engine::Vector3::Distance(w, _startPosition);
    // Past the muzzle the speed is progress per second, so long and short shots last equally long.
    // In the barrel it is metres: speed 0.2 over 0.01 s covers 0.15 m, which is 0.0015 of a 100 m
    // flight.
    if (_normalPosition > 0.0f)
        _normalPosition += _bulletCurrentSpeed * dt;
    else  // still in the barrel: world units; nothing to cross means arrived
        _normalPosition = _distance > 0.0f ? _normalPosition + _bulletCurrentSpeed * kBarrelSpeed * dt / _distance : 1.0f;
    // A NaN would pass through the minimum below and fail the arrival test on every frame, so the
    // film would not end; it counts as arrived instead.
    if (!std::isfinite(_normalPosition)) _normalPosition = 1.0f;
    _normalPosition = std::min(_normalPosition, 1.0f);
    const float n = _normalPosition;

    if (Engine::Transform* start = _startTransform.get()) _startPosition = start->position();
    // A negative n extends the line backwards, which places the bullet behind the muzzle.
    const Engine::Vector3 bulletPosition = _startPosition * (1.0f - n) + w * n;
    bullet->set_position(bulletPosition);
    Engine::Time::set_timeScale(_timeScaleCurve.Evaluate(n));
    _camPosition = bulletPosition - bullet->forward() * _followDistance.Evaluate(n);
    if (RadialBlur* blur = _radialBlur.get()) {
        blur->blurStrength = _motionBlurCurve.Evaluate(n);
        blur->set_enabled(blur->blurStrength > 0.1f);
    }
    if (n > 0.02f) {
        // The pull grows with the offset and points back to the centre, so despite its name the
        // friction acts as a spring stiffness and the camera swings from side to side. Updating
        // the velocity before the offset keeps that swing steady.
        _camOffsetVelocity += -_camOffset * _camSideFriction * s;
        _camOffset += _camOffsetVelocity * s;
    }
    bullet->gameObject()->SetActive(n > 0.0f);
    if (Engine::Transform* camera = _baseCamera.get()) {
        // The offset is in the bullet's own axes, so the swing stays sideways to the flight in
        // whatever direction the shot goes.
        camera->set_position(_camPosition + bullet->TransformDirection(_camOffset));
        SetFieldOfView(Engine::Mathf::Lerp(_camStartFOV, _camEndFOV, n));
        const Engine::Vector3 look = (bulletPosition - camera->position()) + bullet->forward() * _camLookForward;
        // Leans the up vector to the side of the swing: an offset of (-0.3, 0.4) has length 0.5,
        // so a roll of 0.2 leans it by 0.1 to the left.
        const Engine::Vector3 up =
            Engine::Vector3::up() + camera->right() * Engine::Mathf::Sign(_camOffset.x) * _camOffset.magnitude() * _camRoll;
        camera->set_rotation(Engine::Quaternion::Slerp(camera->rotation(), Engine::Quaternion::LookRotation(look, up), s * _camLookSpeed));
    }
    if (n >= 1.0f) Arrive();
}

void KillCam::Arrive() {
    // The flags change before Finished is raised, so its handlers already see the flight over and
    // the death view on.
    _running = false;
    _death = true;
    _velocity = Engine::Vector3::zero();
    if (Engine::Transform* bullet = _bullet.get())
        if (KillCamBullet* model = bullet->gameObject()->GetComponent<KillCamBullet>()) model->OnKillCamFinish();
    if (Engine::Transform* camera = _baseCamera.get()) {
        // For a Hitable the pullback is multiplied, by 150 unless authored otherwise: 0.02 m
        // becomes 3 m. For other targets the factor is 1.
        camera->set_position(camera->position() - camera->forward() * _hitviewPullback * HitableExtraPullback());
        // Where the death view looks until it first aims at the hit point.
        _deathLookTarget = camera->rotation();
    }
    Engine::Time::set_timeScale(Engine::Time::timeScale() * HitableEndTime());
    Finished.Invoke();
}

void KillCam::DeathView(float s, float dt, Engine::Vector3 w) {
    if (RadialBlur* blur = _radialBlur.get()) blur->set_enabled(false);
    // The remaining gap to normal speed shrinks by a share per real-time step: from 0.2 with a
    // step of 0.02 s and a recovery of 2, the scale becomes 0.232, with a factor of 1 for the end
    // time.
    Engine::Time::set_timeScale(Engine::Mathf::Lerp(Engine::Time::timeScale(), 1.0f, s * _timeScaleRecoverSpeed * HitableEndTime()));
    if (Engine::Transform* bullet = _bullet.get()) {
        _bulletVelocity = bullet->forward() * kBarrelSpeed * _bulletCurrentSpeed;
        // The bullet flies on along its last heading, past the hit point, at the speed it had on
        // arrival.
        bullet->set_position(bullet->position() + _bulletVelocity * dt);
    }
    SetFieldOfView(_deathFOVCurve.Evaluate(_deathCurrentTime * _deathFOVSpeed) * _deathFOVIntensity);
    if (Engine::Transform* camera = _baseCamera.get()) {
        // A zero duration or distance means no shake and no drift, not a division by zero.
        if (_deathCamShakeDuration > 0.0f) {
            // Fades the shake in a straight line: with a duration of 0.5 s, k is 0.6 after 0.2 s
            // and reaches 0 at the end.
            const float k = (_deathCamShakeDuration - _deathCurrentTime) / _deathCamShakeDuration;
            if (k > 0.0f) camera->set_position(camera->position() + Engine::Random::insideUnitSphere() * _deathCamShakeInvensity * k);
        }
        const Engine::Vector3 d = w - camera->position();
        // Weakens the drift with distance from the hit point: with a maximum of 10 m it is 0.6 at
        // 4 m and 0 at 10 m, and beyond that it turns negative and pushes the other way.
        const float reach = _deathCamMaxDistance > 0.0f ? (_deathCamMaxDistance - d.magnitude()) / _deathCamMaxDistance : 0.0f;
        const Engine::Vector3 drift =
            (camera->forward() * _deathCamEvade + camera->right() * _deathCamRotate + camera->up() * _deathCamLift) * reach;
        _deathLookTime += dt;
        // During this time the camera gathers drift and keeps aiming at the hit point; afterwards
        // the last aim stays fixed and the velocity dies away.
        if (_deathLookTime <= _deathCamLookDuration) {
            _velocity += (drift - _velocity) * _deathCamFriction * dt;
            _deathLookTarget = Engine::Quaternion::LookRotation(d);
        } else {
            _velocity -= _velocity * _deathCamFriction * dt;
        }
        camera->set_position(camera->position() + _velocity * dt);
        camera->set_rotation(Engine::Quaternion::Lerp(camera->rotation(), _deathLookTarget, _camLookSpeed * dt));
    }
    if (Engine::AudioSource* sound = _bulletSound.get()) sound->volume = std::max(0.0f, sound->volume - _soundVolumeDecay * dt);
    // Advanced last, so the field of view and the shake above use the time at the start of the
    // step.
    _deathCurrentTime += dt;
}
