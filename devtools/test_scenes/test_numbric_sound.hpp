#pragma once
// TestNumbricSound ("TestNumbricSound"): a developer button that counts its authored animated number
// from 0 to 1000 over 2 seconds, to hear the count's tick.
//
// Authored: "_numberText", the animated number.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"

class TestNumbricSound final : public Engine::Behaviour {
public:
    static constexpr int64_t kGoal = 1000;
    static constexpr float kSeconds = 2.0f;

    // The button action: 0 at once, then the count to 1000 with no extra amount and the goal reset.
    void StartNumber();

    static void Reflect(auto& t) {
        t.Field("_numberText", &TestNumbricSound::_numberText).Method("StartNumber", &TestNumbricSound::StartNumber);
    }

    Engine::Ref<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText> _numberText;
};
