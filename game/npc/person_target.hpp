#pragma once
// Person::PersonTarget: marks a person as a mission target. So far only the mark; the shooter keeps
// mission targets first and counts their head kills.
#include "engine/scene/behaviour.hpp"

namespace Person {

class PersonTarget : public Engine::Behaviour {};

}  // namespace Person
