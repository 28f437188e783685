/*
 * Turns collider settings into Bullet shapes and passes lifecycle events and setting changes on to
 * the physics world. Enabling adds the collider to the world, which calls BuildShape with the
 * transform's lossy scale; a later change goes through ShapeChanged, which makes the world build
 * the shape anew. The world fills in the shape, object, body and index fields, and the getters
 * here only read them, once the index and run number show that the collider is in the current
 * world.
 */
#include "engine/physics/collider.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/internal/bullet_convert.hpp"
#include "engine/physics/internal/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

namespace {
// Bullet misbehaves on zero-sized shapes; sizes below this (metres) are raised to it.
constexpr float kMinSize = 1e-4f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
// Negative, NaN and infinite sizes also come out as kMinSize.
float Positive(float v) { return std::isfinite(v) ? std::max(v, kMinSize) : kMinSize; }

// Walks up the parents, putting each name in front, so the result reads root first, as in
// "Level/House/Door".
std::string ObjectPath(const GameObject& go) {
    std::string path = go.name();
    for (Transform* t = go.transform()->parent(); t != nullptr; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // An index counts only in the run that set it; Existing, unlike Get, creates no world during
    // teardown.
    if (worldIndex_ >= 0 && worldRun_ == detail::PhysicsWorld::Run())
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // The world ignores a collider it does not hold, so values set while disabled take effect when
    // AddCollider builds the shape.
    if (auto* world = detail::PhysicsWorld::Existing()) world->RefreshCollider(*this);
}

void Collider::set_isTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::set_material(PhysicMaterial material) {
    friction_ = material.friction;
    bounciness_ = material.bounciness;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return worldIndex_ >= 0 && worldRun_ == detail::PhysicsWorld::Run() ? body_.get() : nullptr;
}

Bounds Collider::bounds() const {
    if (worldIndex_ < 0 || worldRun_ != detail::PhysicsWorld::Run()) return Bounds();
    const btCollisionObject* object = object_.get();
    // A collider serving as its body's shape has no object of its own, so the body's is measured.
    if (object == nullptr && bodyShape_ && body_) object = body_->body_.get();
    if (object == nullptr || object->getCollisionShape() == nullptr) return Bounds();
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    Bounds b;
    b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return b;
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) {
    // Bullet takes half extents: size 2 at scale -3 gives 3.
    Vector3 half = Abs(Vector3(size_.x * scale.x, size_.y * scale.y, size_.z * scale.z)) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(Positive(half.x), Positive(half.y), Positive(half.z)));
    return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) {
    return std::make_unique<btSphereShape>(Positive(std::fabs(radius_) * MaxOf(scale)));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) {
    int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    Vector3 s = Abs(scale);
    float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = Positive(std::fabs(radius_) * across);
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 at scale 1 leave 1.
    // A height below twice the radius leaves 0, a sphere.
    float cylinder = std::max(0.0f, std::fabs(height_) * along - 2.0f * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    reportedDegenerate_ = false;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    Mesh inlineMesh;
    const Mesh* mesh = sharedMesh_.get();
    if (mesh == nullptr) {
        inlineMesh.set_vertices(vertices_);
        inlineMesh.set_triangles(triangles_);
        mesh = &inlineMesh;
    }
    // The arrays hold raw pointers into both vectors, so they go before the vectors change.
    shapeArrays_.reset();
    shapeVertices_.clear();
    shapeIndices_.clear();
    // Every vertex is kept, even unused ones, so triangle indices stay right without remapping.
    for (const Vector3& v : mesh->vertices()) {
        shapeVertices_.push_back(v.x * scale.x);
        shapeVertices_.push_back(v.y * scale.y);
        shapeVertices_.push_back(v.z * scale.z);
    }
    const auto& tris = mesh->triangles();
    // Leftover indices that make no full triangle are dropped: 7 indices give 2 triangles.
    int whole = static_cast<int>(tris.size() / 3);
    for (int t = 0; t < whole; ++t) {
        if (!mesh->IsValidTriangle(t)) continue;
        shapeIndices_.insert(shapeIndices_.end(), tris.begin() + t * 3, tris.begin() + t * 3 + 3);
    }
    int bad = mesh->CountDegenerateTriangles();
    // Rebuilds happen on every scale change, so the flag keeps the error to one line until
    // SetGeometry clears it.
    if (bad > 0 && !reportedDegenerate_) {
        reportedDegenerate_ = true;
        Debug::LogError(fmt::format("Scene \"{}\", object \"{}\": MeshCollider has {} degenerate triangle(s), left out",
                                    gameObject()->scene().name(), ObjectPath(*gameObject()), bad), this);
    }
    // Without a shape the collider stays in the world's list but gets no collision object.
    if (shapeIndices_.empty()) return nullptr;
    shapeArrays_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shapeIndices_.size() / 3), shapeIndices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(shapeVertices_.size() / 3), shapeVertices_.data(), static_cast<int>(3 * sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(shapeArrays_.get(), true);
}

}  // namespace Engine
