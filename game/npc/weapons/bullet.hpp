#pragma once
// Bullet: an enemy projectile, taken from the level's bullet pool by a person's weapon and given back the
// moment it ends. On its first frame of flight it casts one probe ray along its facing, as far as it can
// fly; it then only moves, and ends by time alone at the probe's hit point (calling the surface's
// `BulletHiter::OnHit` there) or after `_liftTime`. Passing within 1 m of the player it throws
// `PlayerHited` once; within `_nearPlayerDistance` (when that is not already the hit) it plays a near-miss
// sound. The tracer shows `_trailDelay` seconds after the projectile was taken.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/pool/game_object_pool.hpp"

class BulletHiter;

class Bullet : public Engine::Behaviour, public Framework::GameObjectPool::IPoolable {
public:
    void set_pool(Framework::GameObjectPool*) override {}
    void PoolReset(Engine::GameObject* original) override;

    bool Destroyed() const { return _destroyed; }
    bool TargetDetected() const { return _targetDetected; }
    Engine::Vector3 TargetPosition() const { return _targetPostion; }
    float TimeLeft() const { return _timer; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_speed", &Bullet::_speed)
            .Field("_liftTime", &Bullet::_liftTime)
            .Field("_ignoreLayer", &Bullet::_ignoreLayer)
            .Field("_trail", &Bullet::_trail)
            .Field("_trailDelay", &Bullet::_trailDelay)
            .Field("_nearPlayerDistance", &Bullet::_nearPlayerDistance)
            .Field("_nearPlayerSounds", &Bullet::_nearPlayerSounds);
    }

protected:
    float _speed = 0.0f;
    float _liftTime = 0.0f;
    Engine::LayerMaskField _ignoreLayer{0};
    Engine::Ref<Engine::TrailRenderer> _trail;
    float _trailDelay = 0.1f;
    float _nearPlayerDistance = 1.0f;
    std::vector<Framework::AudioClipInfo> _nearPlayerSounds;
    bool _destroyed = false;
    Engine::Vector3 _targetPostion;
    bool _targetDetected = false;
    float _timer = 0.0f;
    Engine::Ref<BulletHiter> _bulletHit;
    bool _nearPlayerSounded = false;
    bool _hittedPlayer = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _rayed = false;

private:
    Engine::IEnumerator ShowTrailLater(float seconds);
    void ShowTrail();
    void End();
};
