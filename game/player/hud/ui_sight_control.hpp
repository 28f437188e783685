#pragma once
// Kestrova::UI::Game::CrossHair::UISightControl: the scope reticle. So far it keeps the level's wind and
// counts the redraws the mission controller asks for; the graduations and the shot offset come later.
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Game::CrossHair {

class UISightControl : public Engine::Behaviour {
public:
    float Wind() const { return _wind; }
    void set_Wind(float wind) { _wind = wind; }
    virtual void UpdateSight() { ++redraws; }
    // What the shooter calls: the distance probe's result (-1 for nothing), the hint after a miss that
    // passed a live person, and the shot's offset in pixels (bullet drop and wind; none so far).
    float CurrentDistance() const { return _currentDistance; }
    void SetCurrentDistance(float distance) { _currentDistance = distance; }
    void HighlightWindDistance() { ++windDistanceHighlights; }
    Engine::Vector2 GetShootOffset() const { return Engine::Vector2(0.0f, 0.0f); }

    int redraws = 0;
    int windDistanceHighlights = 0;

private:
    float _wind = 0.0f;
    float _currentDistance = -1.0f;
};

}  // namespace Kestrova::UI::Game::CrossHair
