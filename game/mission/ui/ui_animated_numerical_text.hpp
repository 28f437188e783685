#pragma once
// Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText: a text label that counts from one value to
// another over a given time, eased, ticking its sound on every frame of the count; once a count ends it
// shows the goal (followed by " + " and the extra amount when there is one) and raises OnAnimated.
//
// The count advances by the engine's fixed step (0.02 s) per frame, not by the frame's time, so it runs
// the same while the game is slowed or stopped. End handlers given to SetValue stay attached: every later
// end of a count on the same label runs them again.
//
// Authored: "_stringFormat" (a pattern with "{0}"; empty for the shared big-number form),
// "_gainAduioClip" and "_audioSource" (both optional: the tick).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIAnimatedNumericalText final : public Engine::Behaviour {
public:
    // Raised when a count ends, or at once when SetValue has nothing to count.
    Engine::Event<> OnAnimated;

    void SetStringFormat(std::string format) { _stringFormat = std::move(format); }
    std::string FormattedString(int64_t value) const;
    // Shows `value` at once; a running count goes on and overwrites it on its next frame.
    void SetNonAnimatedValue(int64_t value);
    // Starts a count to `setValue` over `animationTime` seconds. With `resetGoal` it counts from the value
    // shown and compares against a goal of 0; without, it counts from 0 against the previous goal. A goal
    // already reached raises OnAnimated at once and leaves the text.
    void SetValue(int64_t setValue, float animationTime, int64_t extraValue, bool resetGoal,
                  std::function<void()> endTrigger = {});
    // The tick, straight on the source (the sound setting is not asked).
    void PlaySound();

    int64_t CurrentValue() const { return _currentValue; }
    bool Animating() const { return _animating; }

    static void Reflect(auto& t) {
        t.Field("_stringFormat", &UIAnimatedNumericalText::_stringFormat)
            .Field("_gainAduioClip", &UIAnimatedNumericalText::_gainAduioClip)
            .Field("_audioSource", &UIAnimatedNumericalText::_audioSource)
            .Method("PlaySound", &UIAnimatedNumericalText::PlaySound);
    }

    void Awake() override;
    void Update() override;

private:
    void SetText(const std::string& text);

    std::string _stringFormat;
    Engine::Ref<Engine::AudioClip> _gainAduioClip;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::UI::Text> _label;
    int64_t _currentValue = 0;
    int64_t _goalValue = 0;
    int64_t _extraValue = 0;
    int64_t _startValue = 0;
    float _animationTime = 0.0f;         // seconds
    float _currentAnimationTime = 0.0f;  // seconds; kept past the end of a count
    bool _animating = false;
    std::vector<Engine::Connection> _endTriggers;
};

}  // namespace Kestrova::UI::Game::GameScreen
