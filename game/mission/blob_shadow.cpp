#include "game/mission/blob_shadow.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/quality/quality.hpp"

std::vector<BlobShadow*> BlobShadow::_allBlobs;
int BlobShadow::_currentBlobUpdate = 0;
const bool BlobShadow::_turnsReset = Engine::RegisterResetHook("BlobShadow.Turns", [] {
    _allBlobs.clear();
    _currentBlobUpdate = 0;
});

namespace {
constexpr float kLift = 0.02f;         // the ray starts this far above the shadow's authored place
constexpr float kAboveGround = 0.08f;  // the shadow floats this far above what the ray hit
}  // namespace

void BlobShadow::Awake() { _offset = transform()->localPosition() + Engine::Vector3::up() * kLift; }

void BlobShadow::OnEnable() { _allBlobs.push_back(this); }

void BlobShadow::OnDisable() {
    std::erase(_allBlobs, this);
    _shouldIncreaseCurrent = false;
}

void BlobShadow::OnKill() { gameObject()->SetActive(false); }

void BlobShadow::Update() {
    const bool still = gameObject()->isStatic();
    ::Quality* quality = App::Quality();
    if (!quality || !quality->SingleBlobShadownUpdate()) {
        if (!still) SnapToGround();
        return;
    }
    if (_allBlobs.empty()) return;
    const auto count = static_cast<int>(_allBlobs.size());
    const int index = ((CurrentBlobToUpdate() % count) + count) % count;
    if (_allBlobs[static_cast<std::size_t>(index)] != this) return;
    // A static shadow never moves, but it still passes its turn on: holding it would stop every other.
    if (!still) SnapToGround();
    _shouldIncreaseCurrent = true;
}

void BlobShadow::LateUpdate() {
    if (!_shouldIncreaseCurrent) return;
    ++_currentBlobUpdate;
    _shouldIncreaseCurrent = false;
}

void BlobShadow::SnapToGround() {
    Engine::Transform* parent = transform()->parent();
    const Engine::Vector3 origin = parent ? parent->TransformPoint(_offset) : _offset;
    Engine::Renderer* renderer = _renderer.get();
    if (!renderer) _renderer = renderer = GetComponent<Engine::Renderer>();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, Engine::Vector3::down(), hit, _maxDistance, _layerMask)) {
        if (renderer) renderer->set_enabled(false);
        return;
    }
    if (renderer) renderer->set_enabled(true);
    transform()->set_position(hit.point + Engine::Vector3::up() * kAboveGround);
    const Engine::Vector3 forward = parent ? parent->forward() : Engine::Vector3::forward();
    transform()->set_rotation(Engine::Quaternion::LookRotation(Engine::Vector3::down(), forward));
}
