#pragma once
// What the piggy bank's three views share. The deadline as they show it: the time left in the short span form while the
// deadline is ahead, else the localized "PiggyBankLastChance" in upper case (an unset deadline counts as
// passed, so the label reads last chance then too: kept as the views always showed it).
#include <string>

#include "engine/math/color.hpp"
#include "engine/tween/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace Store::PiggyBank {

class PiggyBankIndicator;

// Whether the deadline is behind the application clock's UTC now.
bool DeadlinePassed(const PiggyBankIndicator& indicator);
// The label's text for the deadline: the span left, or the last-chance text.
std::string DeadlineText(const PiggyBankIndicator& indicator);
// The popup's and end screen's form: the container (when set) active exactly with `UseTimeout`; the
// label (when set) in `runningColor` while the deadline runs, red once it has passed.
void ShowDeadline(const PiggyBankIndicator& indicator, Engine::GameObject* container, Engine::UI::Text* label,
                  Engine::Color runningColor);

// While `on`, tints `graphic` towards `color` over 0.5 s back and forth without end, independent of
// the time scale (one tween, made once and kept in `tint`); else rewinds every tween on its object.
void LoopTint(Engine::UI::Graphic* graphic, Engine::Color color, bool on, Engine::Ref<Engine::Tween>& tint);
// A tween made in code that the views keep and replay: not destroyed at its end, independent of the
// time scale.
Engine::Tween* KeptTween(Engine::GameObject* target, Engine::TweenKind kind, Engine::Vector4 from, Engine::Vector4 to,
                         float duration, Engine::LoopType loops);

}  // namespace Store::PiggyBank
