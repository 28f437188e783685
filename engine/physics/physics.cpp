/*
 * Answers ray, sweep and overlap queries against the Bullet world, and hands settings and stepping
 * on to PhysicsWorld. A query checks its inputs, gets the world from QueryWorld, which first
 * brings moved colliders up to date, and runs a Bullet callback whose needsCollision goes through
 * the shared filter Accepts. Hits leave as records that hold the engine's collider, not the Bullet
 * object. The single-hit Raycast also keeps its last question and answer in lastRay, valid while
 * the run and the world's revision stay the same; it is looked up after QueryWorld, so the
 * revision compared is the one after the sync.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/collider.hpp"
#include "engine/physics/internal/bullet_convert.hpp"
#include "engine/physics/internal/physics_world.hpp"
#include "engine/physics/internal/ray_narrow_phase.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

using detail::FromBt;
using detail::IsFinite;
using detail::PhysicsWorld;
using detail::ToBt;

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const {
    // A collider destroyed since the hit makes the handle test false; gameObject() passes the
    // resulting null on.
    if (!collider) return nullptr;
    Rigidbody* body = collider->attachedRigidbody();
    return body != nullptr ? body->transform() : collider->transform();
}
GameObject* RaycastHit::gameObject() const {
    Transform* t = transform();
    return t != nullptr ? t->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // The body comes first, so the other side is named by its body even when the collider sits on
    // a different object.
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}
GameObject* Collision::gameObject() const {
    Transform* t = transform();
    return t != nullptr ? t->gameObject() : nullptr;
}

namespace Physics {

namespace {

PhysicsWorld* QueryWorld() {
    PhysicsWorld* world = PhysicsWorld::Existing();
    // Without a world there is nothing to hit, so callers take null as an empty answer.
    if (world == nullptr) return nullptr;
    // Skips the pass over every collider when no transform anywhere has moved since the last one.
    if (world->autoSync && world->syncedChangeCount != Transform::changeCount()) world->SyncTransforms(false);
    else world->OptimizeIfNeeded();
    return world;
}

bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction q) {
    // Ignore matches neither half and gives false whatever the world's setting is.
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers);
}

// The layer mask and the trigger rule decide; the object's own collision mask does not (a layer that
// collides with nothing can still be shot).
bool Accepts(btBroadphaseProxy* proxy, int layerMask, bool triggers) {
    // A collider on layer 3 has group 8 and passes the default mask ~4; one on layer 2 has group
    // 4, and 4 & ~4 is 0, so it is skipped.
    if ((proxy->m_collisionFilterGroup & layerMask) == 0) return false;
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (PhysicsWorld::ColliderOf(object) == nullptr) return false;  // a body without a collider
    // The no-contact-response flag is what marks a trigger here.
    if (!triggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    return true;
}

// The override replaces Bullet's own group and mask test. Bullet asks it before it tests the
// shape, so a rejected collider cannot hide an accepted one behind it.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, mask_, triggers_); }
    int mask_;
    bool triggers_;
};

// Bullet fills parallel arrays, one entry per hit, in the order it meets the objects; RaycastAll
// does the sorting.
struct AllRay : btCollisionWorld::AllHitsRayResultCallback {
    AllRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : AllHitsRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, mask_, triggers_); }
    int mask_;
    bool triggers_;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, mask_, triggers_); }
    int mask_;
    bool triggers_;
};

// Bullet calls addSingleResult once per contact point, so one collider can land in found several
// times; OverlapSphere removes the repeats.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(int mask, bool triggers) : mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, mask_, triggers_); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap between shapes that are merely close; zero is touching and
        // a negative value is penetration.
        if (point.getDistance() > 0.0f) return 0;
        // The probe may arrive as either side of the pair, so the other side is found by comparing
        // with self.
        const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        if (Collider* c = PhysicsWorld::ColliderOf(other)) found.push_back(c);
        return 0;
    }
    int mask_;
    bool triggers_;
    // Must be set before the contact test, or the comparison above cannot tell the probe from the
    // collider.
    const btCollisionObject* self = nullptr;
    std::vector<Collider*> found;
};

// The first piece of a long ray (metres); each next one is four times as long.
constexpr float kFirstRayPiece = 24.0f;
constexpr float kRayPieceOverlap = 0.01f;

// Checks the inputs of a ray-like query; answers the clamped length, or a negative one for no query.
float Prepare(Vector3 origin, Vector3& direction, float maxDistance) {
    // NaN needs its own test because it compares false with everything. Infinity is allowed for
    // the distance, as it is cut below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) return -1.0f;
    // Written back through the reference, so the caller's later origin + direction * length is in
    // metres.
    direction = direction.normalized();
    if (direction.sqrMagnitude() == 0.0f) return -1.0f;
    return std::min(maxDistance, kMaxQueryDistance);
}

// The last ray's inputs and answer. Persons and their shadows often ask the very ray asked just before
// (two shadows on one spot, a check repeated within a frame); while the world's revision is unchanged
// Bullet would walk the same tree to the same hit, so the answer is given again.
struct LastRay {
    int run = -1;
    std::uint64_t revision = 0;
    Vector3 origin, direction;
    // No query looks up a negative length, so the initial record matches nothing.
    float length = -1.0f;
    int layerMask = 0;
    bool triggers = false;
    bool found = false;
    RaycastHit hit;

    // Compares exactly, without tolerance: a ray that differs in the last bit may hit something
    // else. The trigger argument is the resolved rule, so changing the world's queriesHitTriggers
    // also causes a fresh cast for UseGlobal rays.
    bool Matches(const PhysicsWorld& world, Vector3 o, Vector3 d, float l, int mask, bool t) const {
        return run == PhysicsWorld::Run() && revision == world.revision && length == l && layerMask == mask &&
               triggers == t && o.x == origin.x && o.y == origin.y && o.z == origin.z && d.x == direction.x &&
               d.y == direction.y && d.z == direction.z;
    }
};
// A single slot that only the hit-filling Raycast reads and writes; RaycastAll and SphereCast
// neither use nor disturb it.
LastRay lastRay;

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal).normalized();
    hit.distance = distance;
    hit.collider = PhysicsWorld::ColliderOf(object);
    return hit;
}

}  // namespace

Vector3 gravity() { return PhysicsWorld::Get().gravity; }
void set_gravity(Vector3 g) { PhysicsWorld::Get().gravity = g; }
bool queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void set_queriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }
bool autoSyncTransforms() { return PhysicsWorld::Get().autoSync; }
void set_autoSyncTransforms(bool value) { PhysicsWorld::Get().autoSync = value; }
void SyncTransforms() {
    // Passes true where queries pass false, and looks at neither autoSync nor the change count, so
    // it also works while automatic syncing is off.
    if (auto* w = PhysicsWorld::Existing()) w->SyncTransforms(true);
}

void SyncAsQueriesDo() { (void)QueryWorld(); }

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) { PhysicsWorld::Get().SetIgnoreLayers(layer1, layer2, ignore); }
bool GetIgnoreLayerCollision(int layer1, int layer2) {
    // The mask holds the layers that do collide, so a clear bit means ignored. The & 31 keeps the
    // shift in range: layer 33 reads bit 1.
    return (PhysicsWorld::Get().MaskOf(layer1) & (1 << (layer2 & 31))) == 0;
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    float length = Prepare(origin, direction, maxDistance);
    // A rejected input skips QueryWorld too, so such a call does not sync the world.
    PhysicsWorld* world = length >= 0.0f ? QueryWorld() : nullptr;
    if (world == nullptr) return false;
    // Bullet walks the broad phase along the whole ray whatever it hits first, so a long ray goes in
    // growing pieces and stops at the first piece with a hit: that hit is the nearest. Each piece
    // starts a centimetre before the last one ended, so a surface on the seam is not missed.
    bool triggersToo = HitsTriggers(*world, triggers);
    if (lastRay.Matches(*world, origin, direction, length, layerMask, triggersToo)) {
        // On a remembered miss the caller's hit stays untouched, just as after a cast that finds
        // nothing.
        if (lastRay.found) hit = lastRay.hit;
        return lastRay.found;
    }
    // Stored as a miss before casting; only the hit branch below turns it into a find, so leaving
    // the loop empty-handed needs no further write.
    lastRay = LastRay{PhysicsWorld::Run(), world->revision, origin, direction, length, layerMask, triggersToo, false, {}};
    float start = 0.0f, piece = kFirstRayPiece;
    // The pieces end at 24, 120, 504, 2040 metres and so on, so even the longest ray takes seven
    // casts. A length of 0 casts nothing and is a miss.
    while (start < length) {
        float end = std::min(length, start + piece);
        float from0 = std::max(0.0f, start - kRayPieceOverlap);
        btVector3 from = ToBt(origin + direction * from0), to = ToBt(origin + direction * end);
        ClosestRay cb(from, to, layerMask, triggersToo);
        detail::CastRay(world->world(), from, to, cb);
        if (cb.hasHit()) {
            // The fraction covers this piece including its overlap. In the second piece, from
            // 23.99 to 120, a fraction of 0.5 gives 23.99 + 48.005 = 71.995 metres from the
            // origin.
            hit = MakeHit(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                          from0 + cb.m_closestHitFraction * (end - from0));
            lastRay.found = true;
            lastRay.hit = hit;
            return true;
        }
        start = end;
        piece *= 4.0f;
    }
    return false;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    float length = Prepare(origin, direction, maxDistance);
    PhysicsWorld* world = length >= 0.0f ? QueryWorld() : nullptr;
    if (world == nullptr) return hits;
    // Goes in one cast over the whole length, since every hit is wanted and there is no early stop
    // to gain from pieces.
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    AllRay cb(from, to, layerMask, HitsTriggers(*world, triggers));
    detail::CastRay(world->world(), from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i)
        hits.push_back(MakeHit(cb.m_collisionObjects[i], cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i],
                               cb.m_hitFractions[i] * length));
    // Ties (two faces at one distance) go by instance id, so the order never depends on the broad phase.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // The colliders can be followed without a null test, as Accepts let through only objects
        // that have one.
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
    float length = Prepare(origin, direction, maxDistance);
    // A bad radius is turned into the same negative length Prepare uses, so one test below covers
    // both. It must come after Prepare, which would overwrite it.
    if (!std::isfinite(radius) || radius <= 0.0f) length = -1.0f;
    PhysicsWorld* world = length >= 0.0f ? QueryWorld() : nullptr;
    if (world == nullptr) return false;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * length));
    ClosestSweep cb(from.getOrigin(), to.getOrigin(), layerMask, HitsTriggers(*world, triggers));
    world->world().convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit()) return false;
    // The point is where the surfaces touch, while the distance belongs to the centre: a fraction
    // of 0.25 on an 8 metre sweep gives 2.
    hit = MakeHit(cb.m_hitCollisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length);
    return true;
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    if (!IsFinite(position) || !std::isfinite(radius) || radius < 0.0f) return {};
    PhysicsWorld* world = QueryWorld();
    if (world == nullptr) return {};
    // A radius of 0 is accepted as a point query, and gets a tiny size so that Bullet has a real
    // shape to test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // A temporary object that is never added to the world, so other queries cannot find it and
    // nothing has to be removed afterwards.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps cb(layerMask, HitsTriggers(*world, triggers));
    cb.self = &probe;
    world->world().contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    // unique drops only neighbouring repeats, so it depends on the sort above, which puts entries
    // with the same id side by side.
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    return cb.found;
}

void Simulate(float seconds) {
    // Written as a negated test so that NaN is refused together with zero and negative times.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    PhysicsWorld::Get().Step(seconds);
}

}  // namespace Physics
}  // namespace Engine
