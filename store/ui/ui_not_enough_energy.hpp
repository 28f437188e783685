#pragma once
// Kestrova::UI::Menus::UINotEnoughEnergy: the popup shown when a mission costs more energy than the
// player has. The mission windows show it, dismiss it and ask whether it is active. No ad network runs
// headless, so its rewarded video is never ready (App::Ads() offers none) and the popup only informs:
// the player closes it, or energy recharges while it is open and the mission window starts again.
//
// Authored: the fields of UIPopupWindow.
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UINotEnoughEnergy : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) { UIPopupWindow::Reflect(t); }
};

}  // namespace Kestrova::UI::Menus
