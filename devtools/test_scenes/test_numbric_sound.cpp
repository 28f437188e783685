/*
 * Sets the authored animated number to zero without animation, then starts its timed count, or
 * warns when none is set.
 */
#include "devtools/test_scenes/test_numbric_sound.hpp"

#include "engine/core/log.hpp"

void TestNumbricSound::StartNumber() {
    auto* text = _numberText.get();
    if (!text) {
        Engine::Debug::LogWarning("TestNumbricSound: no animated number to count", this);
        return;
    }
    text->SetNonAnimatedValue(0);
    text->SetValue(kGoal, kSeconds, 0, true);
}
