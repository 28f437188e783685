#pragma once
// Wanted::WantedPerson: the wanted person of a wanted-person mission, a person with nothing added. The
// player's shooter tells it apart to keep its own shot notices quiet.
#include "game/npc/body/person.hpp"

namespace Wanted {

class WantedPerson final : public Person::Person {};

}  // namespace Wanted
