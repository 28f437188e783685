/*
 * Holds independent per-frame behaviours that share no state with one another. SpeedPitch and
 * SimpleRotator carry values from frame to frame, so their start methods must set the baseline
 * before Update uses it. DistanceBlocker works in the physics step and looks up its camera through
 * the level controller, the player and the aim camera, any of which may be absent.
 */
#include "game/mission/scene_motion.hpp"

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

// ---- SpeedPitch ----

void SpeedPitch::Start() {
    // Starting from the current pose keeps the first Update from reading the object's placement as
    // a huge speed.
    _lastPosition = transform()->position();
    _lastRotation = transform()->eulerAngles();
    _audioSource = GetComponent<Engine::AudioSource>();
}

void SpeedPitch::Update() {
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 position = transform()->position();
    const Engine::Vector3 angles = transform()->eulerAngles();
    // A paused frame moves nothing and has no speed to read.
    if (dt > 0.0f) {
        const float v = Engine::Vector3::Distance(position, _lastPosition) / dt;
        const float w = (angles - _lastRotation).magnitude() / dt;
        // With offset 0.8, translation factor 0.05, speed 10, no turning and time scale 0.5, the
        // target is 0.5 * (0.8 + 0.5) = 0.65. The pitch moves toward it gradually.
        const float target = Engine::Time::timeScale() * (_pitchOffset + v * _translationSensivity + w * _rotationSensivity);
        if (Engine::AudioSource* source = _audioSource.get())
            source->pitch = Engine::Mathf::Lerp(source->pitch, target, _pitchAdjustSpeed * dt);
    }
    _lastPosition = position;
    _lastRotation = angles;
}

void SpeedPitch::PlayAudioSource() {
    if (Engine::AudioSource* source = _audioSource.get(); source && !source->isPlaying()) source->Play();
}

void SpeedPitch::PauseAudioSource() {
    if (Engine::AudioSource* source = _audioSource.get(); source && source->isPlaying()) source->Pause();
}

// ---- Shell ----

void Shell::PoolReset(Engine::GameObject* /*original*/) {
    if (Engine::Rigidbody* body = _rigidbody.get()) body->set_velocity(Engine::Vector3::zero());
}

// ---- SimpleRotator ----

void SimpleRotator::StartRotating() {
    // A repeated start must not get past here: it would save an already turned pose as the one
    // Stop restores, and drop the speed to 0.
    if (_running) return;
    _running = true;
    _currentSpeed = 0.0f;
    _targetSpeed = _rotationSpeed;
    _orignalRotation = transform()->localRotation();
}

void SimpleRotator::Update() {
    if (!_running) return;
    const float dt = Engine::Time::deltaTime();
    // Each frame closes a share of the remaining gap: from 0 toward 100 with `_aceletor` 2 and
    // steps of 0.1 seconds, the speed goes 20, then 36.
    _currentSpeed = Engine::Mathf::Lerp(_currentSpeed, _targetSpeed, _aceletor * dt);
    // Multiplying on the right turns the object about `_axis` in its own local space.
    transform()->set_localRotation(transform()->localRotation() * Engine::Quaternion::AngleAxis(_currentSpeed * dt, _axis));
}

void SimpleRotator::Stop() {
    if (!_running) return;
    _running = false;
    _targetSpeed = 0.0f;
    transform()->set_localRotation(_orignalRotation);
}

// ---- DistanceBlocker ----

void DistanceBlocker::Start() {
    LevelController* controller = LevelController::Instance();
    if (controller && controller->UseBallistics()) SetPlayerCamera();
    else gameObject()->SetActive(false);
}

void DistanceBlocker::SetPlayerCamera() {
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
    if (camera) _playerCamera = camera->transform();
}

void DistanceBlocker::FixedUpdate() {
    if (!_playerCamera) {
        // The player or its camera may not exist yet at Start, so the lookup is repeated in each
        // physics step until it succeeds.
        SetPlayerCamera();
        return;
    }
    transform()->set_rotation(_playerCamera->rotation());
}

// ---- DestorySelftByTime ----

void DestorySelftByTime::Update() {
    if (_destoryTime > 0.0f) _destoryTime -= Engine::Time::deltaTime();
    // A time of zero or less destroys the object on its first Update.
    if (_destoryTime <= 0.0f) Engine::Destroy(gameObject());
}
