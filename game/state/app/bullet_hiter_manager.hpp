#pragma once
// The app-wide assets of surface hits: per surface type a pooled hit effect and hit sounds
// (`BulletHiterAsset`), gathered in a data asset (`BulletHiterAssetCollector`) that the App template's
// `BulletHiterManager` holds. Surfaces (`BulletHiter`, game/mission/) take their asset from it when they
// wake.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/state/authored_record.hpp"

enum class BulletHiterType : int32_t {
    None = 0, Fresh = 1, Concrete = 2, Glass = 3, Metal = 4, Shield = 5, Soft = 6, Virtual = 7, Wood = 8, Water = 9,
};

struct BulletHiterAsset {
    BulletHiterType _hiterType = BulletHiterType::None;
    Engine::Ref<Engine::GameObject> _hitFX;
    std::vector<Framework::AudioClipInfo> _hitSounds;

    BulletHiterType HiterType() const { return _hiterType; }
    Engine::GameObject* HitFX() const { return _hitFX.get(); }
    const std::vector<Framework::AudioClipInfo>& HitSounds() const { return _hitSounds; }
};

class BulletHiterAssetCollector : public Engine::ScriptableObject {
public:
    // The first asset of that type in list order; none without one.
    const BulletHiterAsset* GetAsset(BulletHiterType type) const;
    // A template carrying an audio source (and a `PoolableAudioSource`, so it returns to the pool when
    // its clip has played).
    Engine::GameObject* SourcePrefab() const { return _soundPrefab.get(); }

    static void Reflect(auto& t) {
        t.Field("_soundPrefab", &BulletHiterAssetCollector::_soundPrefab)
            .Field("_hiterAssets", &BulletHiterAssetCollector::_hiterAssets);
    }

    Engine::Ref<Engine::GameObject> _soundPrefab;
    std::vector<BulletHiterAsset> _hiterAssets;
};

class BulletHiterManager : public Engine::Behaviour {
public:
    // Switched on and holding a collector.
    bool Enable() const { return _enable && _bulletHiterAssetCollector; }
    const BulletHiterAsset* GetAsset(BulletHiterType type) const;
    // A pooled instance of the collector's sound template at `position`; none without one.
    Engine::GameObject* GetSource(Engine::Vector3 position) const;
    BulletHiterAssetCollector* AssetCollector() const { return _bulletHiterAssetCollector.get(); }

    static void Reflect(auto& t) {
        t.Field("_enable", &BulletHiterManager::_enable)
            .Field("_bulletHiterAssetCollector", &BulletHiterManager::_bulletHiterAssetCollector);
    }

    bool _enable = true;
    Engine::Ref<BulletHiterAssetCollector> _bulletHiterAssetCollector;
};

namespace Engine {
template <>
struct FieldIO<BulletHiterAsset> {
    using T = BulletHiterAsset;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_hiterType", read._hiterType, ctx, error) ||
            !Member(j, "_hitFX", read._hitFX, ctx, error) || !Member(j, "_hitSounds", read._hitSounds, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        target = source;
        FieldIO<Ref<GameObject>>::Copy(target._hitFX, source._hitFX, remap);
    }
};
}  // namespace Engine
