/*
 * Answers surface-hit lookups from the collector the manager holds, and spawns the pooled object
 * that plays a hit sound. A missing collector, entry or sound template gives null, so callers must
 * check the result.
 */
#include "game/state/app/bullet_hiter_manager.hpp"

#include "engine/math/quaternion.hpp"
#include "framework/pool/pool_manager.hpp"

// The pointer leads into `_hiterAssets` itself, so it dangles once that list is resized or
// replaced.
const BulletHiterAsset* BulletHiterAssetCollector::GetAsset(BulletHiterType type) const {
    for (const BulletHiterAsset& asset : _hiterAssets)
        if (asset._hiterType == type) return &asset;
    return nullptr;
}

const BulletHiterAsset* BulletHiterManager::GetAsset(BulletHiterType type) const {
    const BulletHiterAssetCollector* collector = _bulletHiterAssetCollector.get();
    return collector ? collector->GetAsset(type) : nullptr;
}

// `_enable` is not consulted here; only `Enable()` reports it.
Engine::GameObject* BulletHiterManager::GetSource(Engine::Vector3 position) const {
    const BulletHiterAssetCollector* collector = _bulletHiterAssetCollector.get();
    Engine::GameObject* prefab = collector ? collector->SourcePrefab() : nullptr;
    if (!prefab) return nullptr;
    return HVFramework::Core::Pool::PoolManager::Spawn(prefab, position, Engine::Quaternion::identity());
}
