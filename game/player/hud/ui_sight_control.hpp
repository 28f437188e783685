#pragma once
// Kestrova::UI::Game::CrossHair::UISightControl: the scope reticle. So far it keeps the level's wind and
// counts the redraws the mission controller asks for; the graduations and the shot offset come later.
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Game::CrossHair {

class UISightControl : public Engine::Behaviour {
public:
    float Wind() const { return _wind; }
    void set_Wind(float wind) { _wind = wind; }
    virtual void UpdateSight() { ++redraws; }

    int redraws = 0;

private:
    float _wind = 0.0f;
};

}  // namespace Kestrova::UI::Game::CrossHair
