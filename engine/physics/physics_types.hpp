#pragma once
// The plain records of the physics service: hits, contacts, force modes, constraints, materials.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// How a force is applied: Force (newtons, over the step), Acceleration (m/s^2, over the step, mass
// ignored), Impulse (N s, at once), VelocityChange (m/s, at once, mass ignored).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Bit flags; FreezePosition and FreezeRotation combine the three axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

// Friction (0 slides, 1 grips) and bounciness (0 stops, 1 keeps its speed); combined by product.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;

};

// One hit of a query. The collider is a handle: a hit kept past the frame tests false once the
// collider is gone. `transform` and `rigidbody` are the attached body's when there is one.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    float separation = 0.0f;
};

// What a collision message carries, from the receiver's side: the other collider and its body.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // The other body's velocity minus this one's, in m/s.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace Engine
