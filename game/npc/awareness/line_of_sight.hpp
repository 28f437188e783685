#pragma once
// Whether a person's head is seen from a point: a ray from `from` toward the head hit collider, as long
// as that distance, against `mask`, whose first hit is that collider. A person without a head hit
// collider is never seen; a point inside the head always sees it.
#include "engine/math/vector3.hpp"

namespace Person {

class Person;

bool HeadSeenFrom(Engine::Vector3 from, const Person& person, int mask);

}  // namespace Person
