#pragma once
// AnimatedNumericalText: a label that counts towards a value. A count follows a cubic curve that leaves
// the start value flat and eases into the goal, and the label shows each step truncated towards zero.
// The elapsed count time advances by the physics time step on every frame and is never reset, so the
// first count runs its full time and a later count no longer than the time already elapsed lands on its
// goal on the next frame (the top bar relies on this: balance changes in the menus show at once).
//
// Authored field: "_stringFormat" (a text with one placeholder "{0}" for the value; empty shows the
// big-number form).
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI {

class AnimatedNumericalText : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_stringFormat", &AnimatedNumericalText::_stringFormat); }

    void SetStringFormat(std::string format) { _stringFormat = std::move(format); }
    // Counts from the shown value to `setValue` over `animationTime` seconds; the label then reads the
    // goal followed by " + " and `extraValue` when that is not 0. `resetGoal` restarts the count from 0.
    void SetValue(int64_t setValue, float animationTime, int64_t extraValue, bool resetGoal);
    // Shows `value` at once (a running count goes on from there).
    void SetNonAnimatedValue(int64_t value);
    std::string FormattedString(int64_t value) const;

    int64_t CurrentValue() const { return _currentValue; }
    int64_t GoalValue() const { return _goalValue; }
    bool Animating() const { return _animating; }
    // The counted value at a fraction t (0 to 1) of the count, before truncation.
    static double CurveValue(int64_t start, int64_t goal, double t);

    void Awake() override;
    void Update() override;

private:
    void Show(const std::string& text);

    std::string _stringFormat;
    Engine::Ref<Engine::UI::Text> _label;
    int64_t _currentValue = 0;
    int64_t _goalValue = 0;
    int64_t _extraValue = 0;
    int64_t _startValue = 0;
    float _animationTime = 0.0f;
    float _currentAnimationTime = 0.0f;
    bool _animating = false;
};

}  // namespace Kestrova::UI
