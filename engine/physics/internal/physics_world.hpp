#pragma once
// The run's one Bullet world and its bookkeeping: the colliders and bodies in it, the layer matrix,
// the pairs touching after the last step. For engine/physics only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Engine::detail {

class PhysicsWorld {
public:
    // The world of this run, created on first use (and the fixed-step hook registered once).
    static PhysicsWorld& Get();
    // Whether a world exists (queries on no world answer nothing without making one).
    static PhysicsWorld* Existing();
    // Drops the world and every setting (the reset hook).
    static void Destroy();
    // Counts worlds made in this process, so a collider can tell it joined an earlier run's world.
    static int Run();

    btDiscreteDynamicsWorld& world() { return *world_; }

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    // Removes and re-adds a collider whose shape, trigger flag, material or body changed.
    void RefreshCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    // Re-reads the body's colliders (its own object and its children).
    void RefreshBodyColliders(Rigidbody& b);

    void SyncTransforms(bool layersToo);
    // Gives a body just put to sleep between steps the box of its pose: it was made at the last step's
    // start, before the body moved, and Bullet does not refresh a sleeper's box.
    void RefreshSleeper(btRigidBody& body);
    // Rebuilds the broad phase's trees after many objects came or went (a scene load), so queries
    // made before the next steps' incremental upkeep do not walk a tree in insertion order.
    void OptimizeIfNeeded();
    void Step(float seconds);

    // Filter group and mask of a layer.
    int GroupOf(int layer) const { return 1 << (layer & 31); }
    int MaskOf(int layer) const { return layerMasks_[layer & 31]; }
    void SetIgnoreLayers(int a, int b, bool ignore);

    Vector3 gravity = {0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool autoSync = true;
    std::uint64_t syncedChangeCount = ~std::uint64_t{0};  // Transform::changeCount() at the last sync
    std::uint64_t syncedLayerWrites = ~std::uint64_t{0};  // detail::LayerWrites() at the last layer pass
    // Counts the changes to what the Bullet world holds: objects added, removed, reshaped, refiltered or
    // moved (a sync or a step), and a rebuilt broad phase. Two queries with the same inputs and the same
    // revision get the same answer, so a query may answer again what it answered last.
    std::uint64_t revision = 0;

    static Collider* ColliderOf(const btCollisionObject* object);

    ~PhysicsWorld();
    // The nearest enabled body in the world on this object or above it.
    static Rigidbody* FindBody(GameObject& go);

private:
    PhysicsWorld();
    void PlaceStandalone(Collider& c);
    void AttachToBody(Collider& c, Rigidbody& body);
    void DetachFromBody(Collider& c);
    void RebuildShape(Collider& c);
    void UpdateBodyShape(Rigidbody& b);
    void ApplyFilter(btCollisionObject& object, int layer);
    void BeforeStep();
    void AfterStep();
    void DeliverNotices();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Transform*> colliderTransforms_;  // beside colliders_: the sync pass reads only these
    std::vector<Rigidbody*> bodies_;
    std::array<int, 32> layerMasks_;
    size_t insertsSinceOptimize_ = 0;

    struct Touch {
        Ref<Collider> a, b;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals point from b towards a
    };
    // Keyed by the two colliders' instance ids (lower first), so notices go out in a fixed order.
    using TouchMap = std::map<std::pair<int, int>, Touch>;
    TouchMap touching_;
};

}  // namespace Engine::detail
