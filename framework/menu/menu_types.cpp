/*
 * Enters the window bases, the window manager and the popups in the engine's type registry, each
 * under a name written out by hand.
 */
#include "framework/menu/menu_types.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/menu/dialogs/ui_small_popups.hpp"
#include "framework/menu/ui_window_manager.hpp"

namespace HVFramework::Menu {

void RegisterMenuTypes() {
    // The names are literals, not derived from the classes: renaming a class leaves its registered
    // name unchanged, and each spelling has dots where the C++ name has '::'.
    Engine::RegisterType<UIWindow>("HVFramework.Menu.UIWindow");
    Engine::RegisterType<UIPopupWindow>("HVFramework.Menu.UIPopupWindow");
    Engine::RegisterType<UIWindowManager>("HVFramework.Menu.UIWindowManager");
    Engine::RegisterType<Kestrova::UI::Menus::UIButtonDialogPopup>("Kestrova.UI.Menus.UIButtonDialogPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIDialogPopup>("Kestrova.UI.Menus.UIDialogPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIMessagePopup>("Kestrova.UI.Menus.UIMessagePopup");
    Engine::RegisterType<Kestrova::UI::Menus::UILoadingPopup>("Kestrova.UI.Menus.UILoadingPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIQuitGamePopup>("Kestrova.UI.Menus.UIQuitGamePopup");
}

}  // namespace HVFramework::Menu
