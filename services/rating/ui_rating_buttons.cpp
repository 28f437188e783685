/*
 * Binds the button on each component's own object in Awake and forwards its clicks to AppRater,
 * which builds and opens the link.
 */
#include "services/rating/ui_rating_buttons.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/button_binding.hpp"
#include "services/rating/app_rater.hpp"

namespace Kestrova::UI::Menus {

void UIRatingButton::RatingApp() { HVFramework::Misc::AppRater::ContinueToRateURL(); }

void UIRatingButton::Awake() {
    // The handler captures this, so its connection is kept as a member of the same object.
    _click = HVFramework::Menu::BindButton(Engine::Ref<Engine::UI::Button>(GetComponent<Engine::UI::Button>()), [this] { RatingApp(); });
}

void UISendMailButton::SendMail() { HVFramework::Misc::AppRater::SendMail(); }

void UISendMailButton::Awake() {
    _click = HVFramework::Menu::BindButton(Engine::Ref<Engine::UI::Button>(GetComponent<Engine::UI::Button>()), [this] { SendMail(); });
}

}  // namespace Kestrova::UI::Menus
