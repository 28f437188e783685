#pragma once
// Kestrova::UI::Game::CrossHair::UIAimHelper: the marker the reticle moves to where the shot will land.
// Red with the aim hint while nothing is in aim, green with the shoot hint while a target is.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Game::CrossHair {

class UIAimHelper : public Engine::Behaviour {
public:
    bool TargetInAim() const { return _lastAimState; }
    // A change switches the dots and hints and replays the red dot's tweens; an equal value does nothing.
    void SetTargetInAim(bool value);

    static void Reflect(auto& t) {
        t.Field("_redDot", &UIAimHelper::_redDot)
            .Field("_greedDot", &UIAimHelper::_greedDot)
            .Field("_aimHint", &UIAimHelper::_aimHint)
            .Field("_shootHint", &UIAimHelper::_shootHint);
    }

private:
    Engine::Ref<Engine::GameObject> _redDot, _greedDot, _aimHint, _shootHint;
    bool _lastAimState = false;
};

}  // namespace Kestrova::UI::Game::CrossHair
