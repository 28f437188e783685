#pragma once
// BlobShadow: a shadow quad under a person or a car that sticks to the ground below its parent. With the
// quality's one-per-frame setting on, the enabled shadows take turns: one snaps per frame. A dying
// person's "OnKill" switches the shadow off.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"

class BlobShadow : public Engine::Behaviour {
public:
    void OnKill();
    // Every enabled shadow, in the order they were enabled.
    static const std::vector<BlobShadow*>& AllBlobs() { return _allBlobs; }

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
    void SnapToGround();

    float _maxDistance = 10.0f;
    Engine::LayerMaskField _layerMask;
    Engine::Vector3 _offset;
    // The object's first renderer, found again only once it is gone (components are only ever appended,
    // so while it lives it stays the first).
    Engine::Ref<Engine::Renderer> _renderer;
    bool _shouldIncreaseCurrent = false;

    static std::vector<BlobShadow*> _allBlobs;
    static int _currentBlobUpdate;
    static const bool _turnsReset;  // a new run starts with no shadows and the first turn
};
