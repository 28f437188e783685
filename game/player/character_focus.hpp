#pragma once
// Player::CharacterFocus: the hold-to-focus pair beside the shooter. While power-ups are in use (always,
// in this game) the component removes itself when it starts: the game has no hold-to-focus mode.
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"

namespace Player {

class CharacterFocus : public Engine::Behaviour {
public:
    virtual void FocusStart() {}
    virtual void FocusEnd() {}
    void Start() override {
        if (App::UsePowerups) Engine::Destroy(this);
    }
};

}  // namespace Player
