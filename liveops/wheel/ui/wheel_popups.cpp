/*
 * Fills the extra spins offer with the wheel manager's current cost and quantity in OnLateEnable,
 * and hands the purchase to the same manager before closing.
 */
#include "liveops/wheel/ui/wheel_popups.hpp"

#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus::Wheel {

namespace {
Hub::IWheelManager* Manager() { return App::IsVaild() ? App::WheelManager() : nullptr; }
}  // namespace

void UINoMoreSpinsPopup::OnLateEnable() {
    Hub::IWheelManager* manager = Manager();
    // Without a manager both texts keep what they already show.
    if (!manager) return;
    if (Engine::UI::Text* cost = _costNum.get()) cost->set_text(std::to_string(manager->ExtraSpinCost()));
    if (Engine::UI::Text* times = _buyTimes.get())
        times->set_text("BUY NOW " + std::to_string(manager->ExtraSpinQuantity()) + " EXTRA SPINS");
}

void UINoMoreSpinsPopup::BuySpins() {
    if (Hub::IWheelManager* manager = Manager()) manager->BuySpin();
    Dismiss();
}

void UINoMoreSpinsPopup::ClosePopUp() { Dismiss(); }

}  // namespace Kestrova::UI::Menus::Wheel
