#pragma once
// The rewarded-video buttons of the store's popups: a button is usable exactly while a rewarded video
// is ready, and its canvas group shows it at full opacity then, else at 0.3.
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"

namespace Store {

// Whether the ad facade has a rewarded video ready (false without the hub).
bool RewardedVideoReady();
// Either part may be none.
void RefreshVideoButton(Engine::UI::Button* button, Engine::UI::CanvasGroup* group);

}  // namespace Store
