#pragma once
// BulletHiter: a surface that enemy projectiles strike. It takes the app's asset for its surface type
// when it wakes (and removes itself when there is none), and plays the pooled hit effect and a pooled
// hit sound where a projectile lands. The player's override is `PlayerBulletHiter` (game/player/).
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/state/app/bullet_hiter_manager.hpp"

class BulletHiter : public Engine::Behaviour {
public:
    virtual void OnHit(Engine::Vector3 forward, Engine::Vector3 hitPosition);
    const std::vector<Framework::AudioClipInfo>* HitSounds() const { return _hasAsset ? &_hiterAsset._hitSounds : nullptr; }
    Engine::GameObject* HitFX() const { return _hasAsset ? _hiterAsset.HitFX() : nullptr; }

    static void Reflect(auto& t) { t.Field("_hiterType", &BulletHiter::_hiterType); }

    void Awake() override;

protected:
    BulletHiterType _hiterType = BulletHiterType::None;
    BulletHiterAsset _hiterAsset;
    bool _hasAsset = false;
};
