#pragma once
// Player::Powerup::PowerupData (one power-up's authored definition) and PowerupControl (the player's
// power-up controller). So far only what the HUD passes and the mission controller wires.
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/levels/powerups.hpp"

namespace Player::Powerup {

class PowerupData : public Engine::ScriptableObject {
public:
    Powerups _type = Powerups::None;
    static void Reflect(auto& t) { t.Field("_type", &PowerupData::_type); }
};

class PowerupControl : public Engine::Behaviour {
public:
    virtual void ActivatePowerup(PowerupData* /*powerup*/) {}
};

}  // namespace Player::Powerup
