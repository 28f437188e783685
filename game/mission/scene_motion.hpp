#pragma once
// Small authored components that keep a scene moving: engine sounds whose pitch follows the object's
// movement (`SpeedPitch`), pooled shell casings (`Shell`), spinning parts (`SimpleRotator`), a blocker
// that turns with the player's aim camera (`DistanceBlocker`) and removal after a time
// (`DestorySelftByTime`).
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/pool/game_object_pool.hpp"

// The pitch of the object's audio source follows its speed and turning, scaled by the game's time scale.
class SpeedPitch : public Engine::Behaviour {
public:
    void PlayAudioSource();
    void PauseAudioSource();

    static void Reflect(auto& t) {
        t.Field("_pitchAdjustSpeed", &SpeedPitch::_pitchAdjustSpeed)
            .Field("_pitchOffset", &SpeedPitch::_pitchOffset)
            .Field("_translationSensivity", &SpeedPitch::_translationSensivity)
            .Field("_rotationSensivity", &SpeedPitch::_rotationSensivity)
            .Method("PlayAudioSource", &SpeedPitch::PlayAudioSource)
            .Method("PauseAudioSource", &SpeedPitch::PauseAudioSource);
    }

    void Start() override;
    void Update() override;

private:
    float _pitchAdjustSpeed = 0.0f;
    float _pitchOffset = 0.0f;
    float _translationSensivity = 0.0f;
    float _rotationSensivity = 0.0f;
    Engine::Vector3 _lastPosition;
    Engine::Vector3 _lastRotation;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

// A shell casing from the shooter's shell pool: comes back from the pool at rest.
class Shell : public Engine::Behaviour, public Framework::GameObjectPool::IPoolable {
public:
    void set_pool(Framework::GameObjectPool* pool) override { _pool = pool; }
    void PoolReset(Engine::GameObject* original) override;
    Framework::GameObjectPool* Pool() const { return _pool; }

    static void Reflect(auto& t) { t.Field("_rigidbody", &Shell::_rigidbody); }

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Framework::GameObjectPool* _pool = nullptr;
};

// Spins its object about `_axis`, easing from rest up to `_rotationSpeed` (degrees per second).
class SimpleRotator : public Engine::Behaviour {
public:
    void StartRotating();
    void Stop();
    bool Running() const { return _running; }
    float CurrentSpeed() const { return _currentSpeed; }

    static void Reflect(auto& t) {
        t.Field("_axis", &SimpleRotator::_axis)
            .Field("_rotationSpeed", &SimpleRotator::_rotationSpeed)
            .Field("_aceletor", &SimpleRotator::_aceletor)
            .Method("StartRotating", &SimpleRotator::StartRotating)
            .Method("Stop", &SimpleRotator::Stop);
    }

    void Start() override { StartRotating(); }
    void Update() override;

private:
    Engine::Vector3 _axis = Engine::Vector3::up();
    float _rotationSpeed = 0.0f;
    float _aceletor = 1.0f;
    bool _running = false;
    Engine::Quaternion _orignalRotation = Engine::Quaternion::identity();
    float _currentSpeed = 0.0f;
    float _targetSpeed = 0.0f;
};

// Turns with the player's aim camera in ballistic missions; elsewhere it switches its object off for good.
class DistanceBlocker : public Engine::Behaviour {
public:
    void SetPlayerCamera();
    Engine::Transform* PlayerCamera() const { return _playerCamera.get(); }

    static void Reflect(auto& t) { t.Method("SetPlayerCamera", &DistanceBlocker::SetPlayerCamera); }

    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Transform> _playerCamera;
};

// Destroys its object once `_destoryTime` seconds of game time have passed.
class DestorySelftByTime : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_destoryTime", &DestorySelftByTime::_destoryTime); }
    void Update() override;

private:
    float _destoryTime = 0.0f;
};
