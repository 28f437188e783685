#pragma once
namespace Kestrova::UI {
// Registers every type the menus layout and the hub's template author: the framework's window bases and
// popups, the live events' banner, the navigator, its screens and back-button window, the menu music
// with its clip table and the button-sound components. Once per run is enough; again is harmless.
void RegisterMenuFrameworkTypes();
}  // namespace Kestrova::UI
