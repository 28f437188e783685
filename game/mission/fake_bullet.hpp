#pragma once
// FakeBullet: the visual bullets of the player's shots. Each bullet waits two frames at its origin, then
// flies at `_speed` units per second of game time to its target; a Concrete arrival leaves the impact
// puff and, with the puff, a bullet hole (both gone after 3 s).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

class FakeBullet : public Engine::Behaviour {
public:
    enum class HitType : int32_t { None = 0, Concrete = 1, Flesh = 2, Glass = 3 };

    struct Bullet {
        Engine::Ref<Engine::GameObject> bulletInstance;
        Engine::Vector3 origin;
        Engine::Vector3 target;
        Engine::Ref<Engine::Transform> targetObject;
        float speed = 0.0f;     // progress per second
        float position = 0.0f;  // 0 at the origin, 1 at the target
        Engine::Vector3 normal;
        int delay = 2;          // frames still to wait at the origin
        HitType hitType = HitType::None;
    };

    Engine::Event<> Ended;

    void Shoot(Engine::Vector3 target, Engine::Vector3 hitNormal, bool aiming, HitType hitType,
               Engine::Transform* hitObject, Engine::GameObject* customBullet);
    const std::vector<Bullet>& RunningBullets() const { return _runningBullets; }

    static void Reflect(auto& t) {
        t.Field("_hipOrigin", &FakeBullet::_hipOrigin)
            .Field("_scopeOrigin", &FakeBullet::_scopeOrigin)
            .Field("_bulletPrefPath", &FakeBullet::_bulletPrefPath)
            .Field("_speed", &FakeBullet::_speed)
            .Field("_hitFXPath", &FakeBullet::_hitFXPath)
            .Field("_bulletHolePath", &FakeBullet::_bulletHolePath)
            .Field("_holeOffset", &FakeBullet::_holeOffset);
    }

    void Awake() override;
    void Update() override;

private:
    void Arrive(const Bullet& bullet);

    Engine::Ref<Engine::Transform> _hipOrigin;
    Engine::Ref<Engine::Transform> _scopeOrigin;
    std::string _bulletPrefPath;
    float _speed = 1000.0f;
    std::string _hitFXPath;
    std::string _bulletHolePath;
    float _holeOffset = 0.05f;
    std::vector<Bullet> _runningBullets;
    Engine::Ref<Engine::GameObject> _bulletHole, _hitFX, _bulletPrefab;
};
