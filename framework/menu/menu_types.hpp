#pragma once
namespace HVFramework::Menu {
// Registers the window bases, the window manager and the generic popups under their dotted names
// ("HVFramework.Menu.UIWindow", "Kestrova.UI.Menus.UIDialogPopup", ...). Once per run is enough; again
// is harmless.
void RegisterMenuTypes();
}  // namespace HVFramework::Menu
