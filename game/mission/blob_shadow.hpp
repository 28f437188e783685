#pragma once
// BlobShadow: a shadow quad under a person or a car that sticks to the ground below its parent. With the
// quality's one-per-frame setting on, the enabled shadows take turns: one snaps per frame. A dying
// person's "OnKill" switches the shadow off.
//
// Snapping every frame, a shadow whose parent stands still keeps what its last ray found instead of
// casting the same ray again: while its ray's start, its parent's forward, its reach and mask, its own
// pose, its renderer and the ground it found (alive, in the world, with the same box and rotation) are
// as they were, for at most kKeptSnaps frames in a row; then it casts again, so ground that appears
// under a standing person shows within that bound.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"

class BlobShadow : public Engine::Behaviour {
public:
    void OnKill();
    // Every enabled shadow, in the order they were enabled.
    static const std::vector<BlobShadow*>& AllBlobs() { return _allBlobs; }
    // How many frames in a row a still shadow may keep its last ray's answer.
    static constexpr int kKeptSnaps = 15;

    static void Reflect(auto& t) {
        t.Field("_maxDistance", &BlobShadow::_maxDistance)
            .Field("_layerMask", &BlobShadow::_layerMask)
            .Method("OnKill", &BlobShadow::OnKill);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    static int CurrentBlobToUpdate() { return _currentBlobUpdate; }
    // `mayKeep`: the last ray's answer may stand in for a new one (see above).
    void SnapToGround(bool mayKeep);

    // What the last snap asked and left behind.
    struct LastSnap {
        bool valid = false;
        bool found = false;
        int keptSnaps = 0;
        Engine::Vector3 origin, forward;
        float maxDistance = 0.0f;
        int layerMask = 0;
        Engine::Vector3 localPosition;
        Engine::Quaternion localRotation;
        Engine::Ref<Engine::Renderer> renderer;
        Engine::Ref<Engine::Collider> ground;
        Engine::Bounds groundBounds;
        Engine::Quaternion groundRotation;
    };
    bool StillAsLastSnap(Engine::Vector3 origin, Engine::Vector3 forward, Engine::Renderer* renderer) const;

    float _maxDistance = 10.0f;
    Engine::LayerMaskField _layerMask;
    Engine::Vector3 _offset;
    // The object's first renderer, found again only once it is gone (components are only ever appended,
    // so while it lives it stays the first).
    Engine::Ref<Engine::Renderer> _renderer;
    bool _shouldIncreaseCurrent = false;
    LastSnap _last;

    static std::vector<BlobShadow*> _allBlobs;
    static int _currentBlobUpdate;
    static const bool _turnsReset;  // a new run starts with no shadows and the first turn
};
