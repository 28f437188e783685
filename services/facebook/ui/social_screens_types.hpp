#pragma once
// Registers the type names of the friends, mail and social-network widgets ("Kestrova.UI.Menus.*",
// "FacebookFriendItem").
namespace Kestrova::UI::Menus {

void RegisterSocialScreenTypes();

}  // namespace Kestrova::UI::Menus
