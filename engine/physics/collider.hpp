#pragma once
// Colliders: shapes in the one collision world of the run. A collider joins the world when it is
// enabled on an active object and leaves it when disabled, deactivated or destroyed (K10-style pools
// switch `enabled`). Its pose follows its Transform: the world picks up moved transforms before every
// query and every fixed step (see physics.hpp, SyncTransforms).
//
// Sizes are authored in the object's local space and scaled by the transform's lossy scale: a box by
// each axis, a sphere by the largest axis, a capsule's radius by the largest axis across it and its
// height along it. A collider on the object of a Rigidbody is that body's shape; a collider below a
// body's object (a child) moves with its transform and reports the body as its attachedRigidbody.
//
// Authored fields (all colliders): "isTrigger", "enabled", "friction", "bounciness"; box: "center",
// "size"; sphere: "center", "radius"; capsule: "center", "radius", "height", "direction" (0 x, 1 y,
// 2 z); mesh: "sharedMesh" ("@Mesh" asset) or inline "vertices" and "triangles".
#include <memory>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/vector3.hpp"
#include "engine/mesh/mesh.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/behaviour.hpp"

class btCollisionShape;
class btCollisionObject;
class btTriangleIndexVertexArray;

namespace Engine {

namespace detail {
class PhysicsWorld;
}

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    PhysicMaterial material() const { return {friction_, bounciness_}; }
    void set_material(PhysicMaterial material);
    // The world-space box around the shape as the collision world holds it (empty when the collider
    // is not in the world).
    Bounds bounds() const;
    // The enabled Rigidbody on this object or its nearest ancestor with one; nullptr for a static
    // collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("isTrigger", &Collider::isTrigger_)
            .Field("friction", &Collider::friction_)
            .Field("bounciness", &Collider::bounciness_);
    }

protected:
    // The shape at this lossy scale, or nullptr when the collider has none (logged by the subclass).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) = 0;
    // The shape's centre in local space (before scaling).
    virtual Vector3 localCenter() const { return Vector3::zero(); }
    // A subclass whose dimensions changed calls this so the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    // Owned by the collision world's bookkeeping (physics_world.cpp).
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionShape> offsetShape_;  // compound holding shape_ at the centre, for bodies
    std::unique_ptr<btCollisionObject> object_;      // a standalone object, when not a body's shape
    Ref<Rigidbody> body_;                            // the body this is the shape of, or attached to
    bool bodyShape_ = false;                         // shape of body_ (same object) rather than a child
    int worldIndex_ = -1;                            // place in the world's collider list
    int worldRun_ = -1;                              // the run of the world it joined
    Vector3 syncedScale_;
    int syncedLayer_ = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 v) { center_ = v; ShapeChanged(); }
    Vector3 size() const { return size_; }
    void set_size(Vector3 v) { size_ = v; ShapeChanged(); }

    static void Reflect(auto& t) {
        Collider::Reflect(t);
        t.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 v) { center_ = v; ShapeChanged(); }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; ShapeChanged(); }

    static void Reflect(auto& t) {
        Collider::Reflect(t);
        t.Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 v) { center_ = v; ShapeChanged(); }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; ShapeChanged(); }
    // The whole height, caps included (metres); at least twice the radius.
    float height() const { return height_; }
    void set_height(float h) { height_ = h; ShapeChanged(); }
    // 0: along x, 1: along y, 2: along z.
    int direction() const { return direction_; }
    void set_direction(int axis) { direction_ = axis; ShapeChanged(); }

    static void Reflect(auto& t) {
        Collider::Reflect(t);
        t.Field("center", &CapsuleCollider::center_)
            .Field("radius", &CapsuleCollider::radius_)
            .Field("height", &CapsuleCollider::height_)
            .Field("direction", &CapsuleCollider::direction_);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A static triangle mesh. Degenerate triangles (indices out of range, no area) are left out with one
// error line naming the scene and the object; a mesh with no valid triangle has no shape.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void set_sharedMesh(Mesh* mesh) { sharedMesh_ = mesh; ShapeChanged(); }
    // Inline geometry, used when there is no shared mesh.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles);

    static void Reflect(auto& t) {
        Collider::Reflect(t);
        t.Field("sharedMesh", &MeshCollider::sharedMesh_)
            .Field("vertices", &MeshCollider::vertices_)
            .Field("triangles", &MeshCollider::triangles_);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;

private:
    Ref<Mesh> sharedMesh_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // Bullet's mesh shape points into these; they live as long as the shape.
    std::vector<float> shapeVertices_;
    std::vector<int> shapeIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> shapeArrays_;
    bool reportedDegenerate_ = false;
};

}  // namespace Engine
