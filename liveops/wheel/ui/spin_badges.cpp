/*
 * Drives two wheel entry points from the SpinChanged event. Both subscribe while enabled and drop
 * their connections on disable, so a hidden screen gets no updates. The item button also hides its
 * badge and opens the wheel screen on a click, while the other one simply mirrors whether the
 * count is above zero.
 */
#include "liveops/wheel/ui/spin_badges.hpp"

#include <string>

#include "engine/ui/selectable.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"

namespace {
Hub::IWheelManager* Manager() { return App::IsVaild() ? App::WheelManager() : nullptr; }
}  // namespace

namespace Kestrova::UI::Menus::Wheel {

// The item's own button opens the wheel.
void SpinButtonItem::Awake() {
    if (auto* button = GetComponent<Engine::UI::Button>()) _click = button->onClick.Subscribe([this] { OnSpinClick(); });
}

void SpinButtonItem::OnEnable() {
    if (!Manager()) return;
    _subscriptions.push_back(Hub::IWheelManager::SpinChanged.Subscribe([this](int32_t count) { OnSpinChanged(count); }));
}

void SpinButtonItem::OnDisable() { _subscriptions.clear(); }

void SpinButtonItem::OnSpinChanged(int32_t count) {
    if (count <= 0) return;
    if (Engine::GameObject* badge = _bottonOptions.get()) badge->SetActive(true);
    if (Engine::UI::Text* label = _optionLabel.get()) label->set_text(std::to_string(count));
}

void SpinButtonItem::OnSpinClick() {
    if (Engine::GameObject* badge = _bottonOptions.get(); badge && badge->activeSelf()) badge->SetActive(false);
    // _menuControl is held as a plain component, so the navigator is found by cast; without one
    // the click only hides the badge.
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menuControl.get())) navigator->ShowScreenComponent(_uiScreen.get());
}

void SpinButtonItem::ShowOrDisabled(bool isShow) {
    if (auto* button = GetComponent<Engine::UI::Selectable>()) button->set_interactable(isShow);
}

}  // namespace Kestrova::UI::Menus::Wheel

namespace Kestrova::UI::Menus {

void UIWheelButton::OnEnable() {
    Hub::IWheelManager* manager = Manager();
    if (!manager) return;
    // Reads the current count directly, so the mark is right before the first event arrives.
    Refresh(manager->Spins());
    _subscriptions.push_back(Hub::IWheelManager::SpinChanged.Subscribe([this](int32_t count) { Refresh(count); }));
}

void UIWheelButton::OnDisable() { _subscriptions.clear(); }

void UIWheelButton::Refresh(int32_t count) {
    if (Engine::GameObject* badge = mark.get()) badge->SetActive(count > 0);
}

}  // namespace Kestrova::UI::Menus
