#pragma once
// Player::CharacterFocus: the hold-to-focus component beside the shooter. So far only the pair the HUD's
// fire events reach before the shooter's.
#include "engine/scene/behaviour.hpp"

namespace Player {

class CharacterFocus : public Engine::Behaviour {
public:
    virtual void FocusStart() {}
    virtual void FocusEnd() {}
};

}  // namespace Player
