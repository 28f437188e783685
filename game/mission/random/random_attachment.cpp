#include "game/mission/random/random_attachment.hpp"

namespace RandomMission {

void RandomAttachment::ApplyAttachment(Person::Person*) {}

}  // namespace RandomMission
