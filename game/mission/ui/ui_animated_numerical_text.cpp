/*
 * SetValue records a count's start, goal and duration, and Update plays it frame by frame until
 * the goal is shown. Both work on the same current value, so a new count can carry on from the
 * number on screen. OnAnimated is raised from either one: from SetValue when the goal is
 * unchanged, otherwise from Update on the last frame.
 */
#include "game/mission/ui/ui_animated_numerical_text.hpp"

#include "engine/core/time.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/mission/ui/saturating.hpp"

namespace Kestrova::UI::Game::GameScreen {

void UIAnimatedNumericalText::Awake() { _label = GetComponent<Engine::UI::Text>(); }

std::string UIAnimatedNumericalText::FormattedString(int64_t value) const {
    if (_stringFormat.empty()) return HVFramework::Util::Utils::FormattedString(value);
    return Engine::FormatText(_stringFormat, {Engine::FormatArg(static_cast<long long>(value))});
}

void UIAnimatedNumericalText::SetText(const std::string& text) {
    if (Engine::UI::Text* label = _label.get()) label->set_text(text);
}

void UIAnimatedNumericalText::SetNonAnimatedValue(int64_t value) {
    _currentValue = value;
    SetText(FormattedString(value));
}

void UIAnimatedNumericalText::SetValue(int64_t setValue, float animationTime, int64_t extraValue, bool resetGoal,
                                       std::function<void()> endTrigger) {
    // Subscribed before the goal is compared, so the new handler also runs when there is nothing
    // to count.
    if (endTrigger) _endTriggers.push_back(OnAnimated.Subscribe(std::move(endTrigger)));
    // With 100 shown, resetGoal and a setValue of 250, the count runs from 100 to 250; a setValue
    // of 0 equals the cleared goal and ends at once.
    if (resetGoal) _goalValue = 0;
    else _currentValue = 0;
    const int64_t start = _currentValue;
    if (setValue == _goalValue) {
        OnAnimated.Invoke();
        return;
    }
    _animationTime = animationTime;
    _animating = true;
    if (resetGoal) _currentAnimationTime = 0.0f;
    _goalValue = setValue;
    _extraValue = extraValue;
    _startValue = start;
}

void UIAnimatedNumericalText::PlaySound() {
    Engine::AudioSource* source = _audioSource.get();
    Engine::AudioClip* clip = _gainAduioClip.get();
    if (source && clip) source->PlayOneShot(clip);
}

void UIAnimatedNumericalText::Update() {
    if (!_animating) return;
    _currentAnimationTime += Engine::Time::fixedDeltaTime();
    // A duration of 0 fails this test on the first frame and goes straight to the goal, so the
    // division below never sees a zero duration.
    if (_currentAnimationTime < _animationTime) {
        // Two-key Hermite curve: (0, start) with flat tangents, (1, goal) arriving with tangent -0.8.
        const float t = _currentAnimationTime / _animationTime;
        const float t2 = t * t, t3 = t2 * t;
        const float s = static_cast<float>(_startValue), g = static_cast<float>(_goalValue);
        // From 0 to 100 at t = 0.5 this gives 50 + 0.1, shown as 50.
        const float value = s * (2.0f * t3 - 3.0f * t2 + 1.0f) + g * (3.0f * t2 - 2.0f * t3) - 0.8f * (t3 - t2);
        _currentValue = Saturating::Truncate<int64_t>(value);
        SetText(FormattedString(_currentValue));
        PlaySound();
        return;
    }
    // Taken from the integer goal, since large values lose digits in the float curve. The extra
    // amount is only added to the text, not to the current value.
    _currentValue = _goalValue;
    std::string text = FormattedString(_goalValue);
    if (_extraValue != 0) text += " + " + FormattedString(_extraValue);
    SetText(text);
    // Cleared before the handlers run, so a handler that starts another count on this label keeps
    // it running.
    _animating = false;
    OnAnimated.Invoke();
}

}  // namespace Kestrova::UI::Game::GameScreen
