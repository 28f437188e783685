/*
 * Turns a projectile's strike into pooled feedback. Awake copies the surface's asset out of the
 * app's manager; OnHit reads that copy for the effect and the sounds, and goes back to the manager
 * just to get a sound source.
 */
#include "game/mission/bullet_hiter.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/pool/pool_manager.hpp"
#include "game/state/app/app.hpp"

void BulletHiter::Awake() {
    ::BulletHiterManager* manager = App::BulletHiterManager();
    const BulletHiterAsset* asset = nullptr;
    if (_hiterType != BulletHiterType::None && manager && manager->Enable()) asset = manager->GetAsset(_hiterType);
    if (!asset) {
        // The component is gone after this call, so the method returns without touching a member.
        Engine::DestroyImmediate(this);
        return;
    }
    _hiterAsset = *asset;
    _hasAsset = true;
}

void BulletHiter::OnHit(Engine::Vector3 forward, Engine::Vector3 hitPosition) {
    using HVFramework::Core::Pool::PoolManager;
    if (Engine::GameObject* fx = HitFX()) {
        // The effect faces back along the shot: a forward of (0, 0, 1) makes it look down (0, 0,
        // -1).
        if (Engine::GameObject* effect = PoolManager::Spawn(fx, hitPosition, Engine::Quaternion::LookRotation(forward * -1.0f)))
            PoolManager::Despawn(effect, 3.0f);
    }
    if (!_hasAsset || _hiterAsset._hitSounds.empty()) return;
    ::BulletHiterManager* manager = App::BulletHiterManager();
    Engine::GameObject* sound = manager ? manager->GetSource(hitPosition) : nullptr;
    Engine::AudioSource* source = sound ? sound->GetComponent<Engine::AudioSource>() : nullptr;
    if (source && App::AudioEnabled()) Framework::AudioSourceExtensions::PlayOneShot(source, &_hiterAsset._hitSounds, 1.0f);
}
