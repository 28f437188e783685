/*
 * Turns star clicks into a count and passes that count to AppRater when the player confirms. Awake
 * wires the buttons; a star click goes through OnStarClicked to OnStarChanged, which stores the
 * count and picks the action button, and a click on that button ends in GoRating and Dismiss.
 */
#include "services/rating/ui_rating_popup.hpp"

#include <charconv>
#include <string>

#include "framework/menu/button_binding.hpp"
#include "framework/menu/menu_hub.hpp"
#include "framework/util/utils_scene.hpp"

namespace Kestrova::UI::Menus {

namespace {
using HVFramework::Util::Utils::SetActiveFast;

Engine::GameObject* ObjectOf(const Engine::Ref<Engine::UI::Button>& button) { return button ? button->gameObject() : nullptr; }
}  // namespace

void UIRatingPopup::Awake() {
    UIPopupWindow::Awake();
    for (const auto& star : _starButtons) {
        Engine::Ref<Engine::UI::Button> handle = star;
        _buttonHooks.push_back(HVFramework::Menu::BindButton(star, [this, handle] {
            if (handle) OnStarClicked(handle->gameObject());
        }));
    }
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_btnRate, [this] { OnRateClicked(); }));
    // Shares the handler of the rate button, since GoRating picks the link from the count and not
    // from the button.
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_btnWrite, [this] { OnRateClicked(); }));
    _buttonHooks.push_back(HVFramework::Menu::BindButton(_btnClose, [this] { OnClose(); }));
}

void UIRatingPopup::OnStarClicked(Engine::GameObject* star) {
    if (_stars.empty() || !star) return;
    const std::string& name = star->name();
    int32_t count = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), count);
    // The whole name must be a number: "3" gives 3, while "Star3" or "3 (1)" is ignored.
    if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return;
    OnStarChanged(count);
    for (size_t i = 0; i < _stars.size(); ++i) {
        // A count of 3 lights indexes 0 to 2.
        if (_stars[i]) SetActiveFast(_stars[i]->gameObject(), static_cast<int64_t>(i) < count);
    }
}

void UIRatingPopup::OnStarChanged(int32_t num) {
    // The count starts at 0, so the action buttons stay as authored until a first non-zero choice.
    if (num == _selectedStarNum) return;
    _selectedStarNum = num;
    SetActiveFast(_buttonParent.get(), true);
    const bool accepted = num >= HVFramework::Misc::AppRater::NumberOfStarToAcceptReview();
    SetActiveFast(ObjectOf(_btnRate), accepted);
    SetActiveFast(ObjectOf(_btnWrite), !accepted);
}

void UIRatingPopup::OnRateClicked() {
    HVFramework::Misc::AppRater::GoRating(_selectedStarNum);
    Dismiss();
}

void UIRatingPopup::OnClose() {
    HVFramework::Menu::MenuHub::PlayBackButtonClip();
    Dismiss();
}

}  // namespace Kestrova::UI::Menus
