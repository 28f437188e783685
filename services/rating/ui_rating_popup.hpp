#pragma once
// Kestrova::UI::Menus::UIRatingPopup: the star popup of the rating prompt. A star button's object name
// is its star count ("1" to the number of stars); choosing one lights that many star images and shows
// the action group with exactly one of its buttons: rate (from `AppRater::NumberOfStarToAcceptReview`
// stars up) or write feedback (below it). Either button rates with the chosen count and dismisses the
// popup; the close button dismisses it with the back sound and records nothing.
//
// Authored: "_stars" (the star images, in order), "_buttonParent" (the action group), "_btnRate",
// "_btnWrite" (the two action buttons), "_starButtons" (bound to OnStarClicked with their own object),
// "_btnClose" (bound to OnClose), and the fields of UIPopupWindow. Methods "OnRateClicked", "OnClose".
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "services/rating/app_rater.hpp"

namespace Kestrova::UI::Menus {

class UIRatingPopup : public HVFramework::Menu::UIPopupWindow, public HVFramework::Misc::IRatingPopup {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_stars", &UIRatingPopup::_stars)
            .Field("_buttonParent", &UIRatingPopup::_buttonParent)
            .Field("_btnRate", &UIRatingPopup::_btnRate)
            .Field("_btnWrite", &UIRatingPopup::_btnWrite)
            .Field("_starButtons", &UIRatingPopup::_starButtons)
            .Field("_btnClose", &UIRatingPopup::_btnClose);
        t.Method("OnRateClicked", &UIRatingPopup::OnRateClicked).Method("OnClose", &UIRatingPopup::OnClose);
    }

    using UIPopupWindow::Show;
    void Show() override { UIPopupWindow::Show(); }

    // Nothing without star images or when the object's name is not a whole number; else that number is
    // the chosen count: OnStarChanged, then the first that many star images shown and the rest hidden.
    void OnStarClicked(Engine::GameObject* star);
    // Nothing when `num` is the current choice; else keeps it and shows the action group with the rate
    // button exactly from the threshold up and the write button exactly below it.
    void OnStarChanged(int32_t num);
    void OnRateClicked();
    void OnClose();

    int32_t SelectedStarNum() const { return _selectedStarNum; }

    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::UI::Image>> _stars;
    Engine::Ref<Engine::GameObject> _buttonParent;
    Engine::Ref<Engine::UI::Button> _btnRate;
    Engine::Ref<Engine::UI::Button> _btnWrite;
    std::vector<Engine::Ref<Engine::UI::Button>> _starButtons;
    Engine::Ref<Engine::UI::Button> _btnClose;
    int32_t _selectedStarNum = 0;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
