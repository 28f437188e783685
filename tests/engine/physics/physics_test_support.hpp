#pragma once
// Builders shared by the physics tests: objects with one collider or one body, placed in the world.
#include <string>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace PhysicsTests {

template <class C>
C* Place(const std::string& name, Engine::Vector3 position, int layer = 0) {
    auto* go = Engine::GameObject::Create(name);
    go->set_layer(layer);
    go->transform()->set_position(position);
    return go->AddComponent<C>();
}

inline Engine::BoxCollider* Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 size, int layer = 0) {
    auto* box = Place<Engine::BoxCollider>(name, position, layer);
    box->set_size(size);
    return box;
}

// A person-sized capsule (0.3 m radius, 1.8 m tall) standing with its centre at `position`.
inline Engine::CapsuleCollider* Person(const std::string& name, Engine::Vector3 position) {
    auto* capsule = Place<Engine::CapsuleCollider>(name, position);
    capsule->set_radius(0.3f);
    capsule->set_height(1.8f);
    return capsule;
}

// A falling ball: a sphere collider and a body on one object.
inline Engine::Rigidbody* Ball(const std::string& name, Engine::Vector3 position, float radius = 0.5f) {
    auto* sphere = Place<Engine::SphereCollider>(name, position);
    sphere->set_radius(radius);
    return sphere->gameObject()->AddComponent<Engine::Rigidbody>();
}

}  // namespace PhysicsTests
