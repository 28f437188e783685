#pragma once
// Kestrova::UI::Game::Tutorils::UIZoomTutorialMessageToggler: a shoot message of the message panel that, while enabled, shows only
// when the player looks through the scope at the moment it is refreshed (not every frame).
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Game::Tutorils {

class UIZoomTutorialMessageToggler : public Engine::Behaviour {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value);
    void UpdateUI();

    static void Reflect(auto&) {}

private:
    bool _isEnabled = false;
};

}  // namespace Kestrova::UI::Game::Tutorils
