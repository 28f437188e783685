#pragma once
// Kestrova::UI::Menus::UIFacebookLoginPopup: the authored login popup; a popup window with no behaviour
// of its own (its content and buttons are authored).
#include "engine/core/type_builder.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UIFacebookLoginPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) { UIPopupWindow::Reflect(t); }
};

}  // namespace Kestrova::UI::Menus
