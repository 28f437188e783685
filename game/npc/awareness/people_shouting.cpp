#include "game/npc/awareness/people_shouting.hpp"

void PeopleShouting::Shout() { ++_shoutCount; }
