/*
 * Counts a label from the number it shows to a goal. SetValue only records the goal and the
 * starting point; Update then moves the value along CurveValue frame by frame and writes the label
 * through Show. SetNonAnimatedValue bypasses the count and leaves the goal as it was.
 */
#include "ui/framework/top_bar/animated_numerical_text.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/format/utils_text_forms.hpp"

namespace Kestrova::UI {

void AnimatedNumericalText::Awake() { _label = gameObject()->GetComponent<Engine::UI::Text>(); }

void AnimatedNumericalText::Show(const std::string& text) {
    // A label added under an object still being activated is asked for values before its Awake.
    if (!_label) _label = gameObject()->GetComponent<Engine::UI::Text>();
    if (_label) _label->set_text(text);
}

// From 0 to 100 at t = 0.5 both weights are 0.5 and the tangent term adds 0.1, giving 50.1, which
// Update shows as 50.
double AnimatedNumericalText::CurveValue(int64_t start, int64_t goal, double t) {
    const double t2 = t * t, t3 = t2 * t;
    // Keys (0, start, out-tangent 0) and (1, goal, in-tangent -0.8).
    return static_cast<double>(start) * (2 * t3 - 3 * t2 + 1) + static_cast<double>(goal) * (3 * t2 - 2 * t3) -
           0.8 * (t3 - t2);
}

void AnimatedNumericalText::SetValue(int64_t setValue, float animationTime, int64_t extraValue, bool resetGoal) {
    if (resetGoal) {
        _goalValue = 0;
        _currentValue = 0;
    }
    // Asking again for the current goal does not restart the count, so callers may repeat a
    // balance freely. A goal of 0 right after a reset also ends here.
    if (setValue == _goalValue) return;
    _animationTime = animationTime;
    _animating = true;
    _goalValue = setValue;
    _extraValue = extraValue;
    _startValue = _currentValue;
}

void AnimatedNumericalText::SetNonAnimatedValue(int64_t value) {
    _currentValue = value;
    Show(FormattedString(value));
}

std::string AnimatedNumericalText::FormattedString(int64_t value) const {
    if (_stringFormat.empty()) return HVFramework::Util::Utils::FormattedString(value);
    return Engine::FormatText(_stringFormat, {static_cast<long long>(value)});
}

void AnimatedNumericalText::Update() {
    if (!_animating) return;
    _currentAnimationTime += Engine::Time::fixedDeltaTime();
    // With an animation time of 0 this branch is not taken, so the division below cannot be by
    // zero.
    if (_currentAnimationTime < _animationTime) {
        const double t = _currentAnimationTime / _animationTime;
        _currentValue = static_cast<int64_t>(std::trunc(CurveValue(_startValue, _goalValue, t)));
        Show(FormattedString(_currentValue));
        return;
    }
    // Assigned directly, so the count ends exactly on the goal whatever the curve rounded to.
    _currentValue = _goalValue;
    std::string text = FormattedString(_goalValue);
    if (_extraValue != 0) text += " + " + FormattedString(_extraValue);
    Show(text);
    _animating = false;
}

}  // namespace Kestrova::UI
