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

// Bit for bit: a still parent gives the very same numbers frame after frame, and anything else means
// the ray must be cast again.
bool Same(Engine::Vector3 a, Engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Engine::Quaternion a, Engine::Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Same(const Engine::Bounds& a, const Engine::Bounds& b) { return Same(a.center, b.center) && Same(a.extents, b.extents); }
}  // namespace

void BlobShadow::Awake() { _offset = transform()->localPosition() + Engine::Vector3::up() * kLift; }

void BlobShadow::OnEnable() { _allBlobs.push_back(this); }

void BlobShadow::OnDisable() {
    std::erase(_allBlobs, this);
    _shouldIncreaseCurrent = false;
    _last.valid = false;
}

void BlobShadow::OnKill() { gameObject()->SetActive(false); }

void BlobShadow::Update() {
    const bool still = gameObject()->isStatic();
    ::Quality* quality = App::Quality();
    if (!quality || !quality->SingleBlobShadownUpdate()) {
        if (!still) SnapToGround(true);
        return;
    }
    if (_allBlobs.empty()) return;
    const auto count = static_cast<int>(_allBlobs.size());
    const int index = ((CurrentBlobToUpdate() % count) + count) % count;
    if (_allBlobs[static_cast<std::size_t>(index)] != this) return;
    // A static shadow never moves, but it still passes its turn on: holding it would stop every other.
    if (!still) SnapToGround(false);
    _shouldIncreaseCurrent = true;
}

void BlobShadow::LateUpdate() {
    if (!_shouldIncreaseCurrent) return;
    ++_currentBlobUpdate;
    _shouldIncreaseCurrent = false;
}

bool BlobShadow::StillAsLastSnap(Engine::Vector3 origin, Engine::Vector3 forward, Engine::Renderer* renderer) const {
    if (!_last.valid || _last.keptSnaps >= kKeptSnaps) return false;
    if (!Same(origin, _last.origin) || !Same(forward, _last.forward) || _maxDistance != _last.maxDistance ||
        static_cast<int>(_layerMask) != _last.layerMask)
        return false;
    Engine::Transform* own = transform();
    if (!Same(own->localPosition(), _last.localPosition) || !Same(own->localRotation(), _last.localRotation))
        return false;
    if (renderer != _last.renderer.get() || (renderer && renderer->enabled() != _last.found)) return false;
    if (!_last.found) return true;
    // The ground it stood on: still in the world, not moved, turned or resized.
    Engine::Collider* ground = _last.ground.get();
    return ground && ground->enabled() && ground->gameObject()->activeInHierarchy() &&
           Same(ground->bounds(), _last.groundBounds) && Same(ground->transform()->rotation(), _last.groundRotation);
}

void BlobShadow::SnapToGround(bool mayKeep) {
    Engine::Transform* parent = transform()->parent();
    const Engine::Vector3 origin = parent ? parent->TransformPoint(_offset) : _offset;
    const Engine::Vector3 forward = parent ? parent->forward() : Engine::Vector3::forward();
    Engine::Renderer* renderer = _renderer.get();
    if (!renderer) _renderer = renderer = GetComponent<Engine::Renderer>();
    if (mayKeep && StillAsLastSnap(origin, forward, renderer)) {
        // The ray is not cast, but the world still picks up moved transforms as the query would have.
        Engine::Physics::SyncAsQueriesDo();
        ++_last.keptSnaps;
        return;
    }
    _last = LastSnap{};
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, Engine::Vector3::down(), hit, _maxDistance, _layerMask)) {
        if (renderer) renderer->set_enabled(false);
    } else {
        if (renderer) renderer->set_enabled(true);
        transform()->set_position(hit.point + Engine::Vector3::up() * kAboveGround);
        transform()->set_rotation(Engine::Quaternion::LookRotation(Engine::Vector3::down(), forward));
        _last.found = true;
        _last.ground = hit.collider;
        if (hit.collider) {
            _last.groundBounds = hit.collider->bounds();
            _last.groundRotation = hit.collider->transform()->rotation();
        }
    }
    _last.valid = true;
    _last.origin = origin;
    _last.forward = forward;
    _last.maxDistance = _maxDistance;
    _last.layerMask = _layerMask;
    _last.localPosition = transform()->localPosition();
    _last.localRotation = transform()->localRotation();
    _last.renderer = renderer;
}
