#pragma once
// Kestrova::UI::Menus::RegisterMissionMenusTypes(): every type of the mission, weapon-popup and download
// menus that the menus layout authors (see README.md for the names).
namespace Kestrova::UI::Menus {

void RegisterMissionMenusTypes();

}  // namespace Kestrova::UI::Menus
