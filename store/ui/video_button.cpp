/*
 * Asks the ad facade afresh on each call and keeps no state, so a button stays as last set until
 * RefreshVideoButton runs again.
 */
#include "store/ui/video_button.hpp"

#include "game/state/app/app.hpp"

namespace Store {

bool RewardedVideoReady() {
    if (!App::IsVaild()) return false;
    const Hub::IAdsControl* ads = App::Ads();
    return ads && ads->CanShowIncentivizedVideo();
}

void RefreshVideoButton(Engine::UI::Button* button, Engine::UI::CanvasGroup* group) {
    const bool ready = RewardedVideoReady();
    if (button) button->set_interactable(ready);
    if (group) group->alpha = ready ? 1.0f : 0.3f;
}

}  // namespace Store
