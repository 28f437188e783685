/*
 * Tests sight with one ray against the head collider; other colliders in the mask block it.
 */
#include "game/npc/awareness/line_of_sight.hpp"

#include "engine/physics/physics.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

bool HeadSeenFrom(Engine::Vector3 from, const Person& person, int mask) {
    Engine::SphereCollider* head = person.HeadHitCollider();
    if (!head) return false;
    const Engine::Vector3 toHead = head->transform()->position() - from;
    const float distance = toHead.magnitude();
    // Returns before the division below, which needs a length above zero.
    if (distance == 0.0f) return true;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(from, toHead / distance, hit, distance, mask)) return false;
    return hit.collider.get() == head;
}

}  // namespace Person
