#pragma once
// Registers the weapon panel and comparer rows, the 3D rifle view family and the menu widgets of
// ui/menus/ under their type names, for descriptions and templates.

namespace Kestrova::UI::Menus {

void RegisterWeaponViewTypes();

}  // namespace Kestrova::UI::Menus
