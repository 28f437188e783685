/*
 * Registers the friends, mail and login widgets with the engine's type system, each under a fixed
 * text name. It is a single pass that keeps no state of its own, and a widget takes part only
 * through its line in this list.
 */
#include "services/facebook/ui/social_screens_types.hpp"

#include "engine/core/type_builder.hpp"
#include "services/facebook/ui/facebook_friend_item.hpp"
#include "services/facebook/ui/ui_facebook_button.hpp"
#include "services/facebook/ui/ui_facebook_login_popup.hpp"
#include "services/facebook/ui/ui_facebook_user.hpp"
#include "services/facebook/ui/ui_friend_button.hpp"
#include "services/facebook/ui/ui_friend_cell.hpp"
#include "services/facebook/ui/ui_friends_menu.hpp"
#include "services/facebook/ui/ui_mail_button.hpp"
#include "services/facebook/ui/ui_mail_cell.hpp"
#include "services/facebook/ui/ui_mail_item_popup.hpp"
#include "services/facebook/ui/ui_mail_types.hpp"
#include "services/facebook/ui/ui_mail_window.hpp"

namespace Kestrova::UI::Menus {

void RegisterSocialScreenTypes() {
    // The names are literals, separate from the C++ identifiers: renaming a class leaves its
    // registered name as it was, and changing a literal changes the name the engine knows.
    Engine::RegisterType<UIFriendsMenu>("Kestrova.UI.Menus.UIFriendsMenu");
    Engine::RegisterType<UIFriendCell>("Kestrova.UI.Menus.UIFriendCell");
    Engine::RegisterType<UIFacebookButton>("Kestrova.UI.Menus.UIFacebookButton");
    Engine::RegisterType<UIFacebookUser>("Kestrova.UI.Menus.UIFacebookUser");
    Engine::RegisterType<UIFriendButton>("Kestrova.UI.Menus.UIFriendButton");
    Engine::RegisterType<UIFacebookLoginPopup>("Kestrova.UI.Menus.UIFacebookLoginPopup");
    // This class sits in the global namespace, and its name carries no prefix either, unlike the
    // other entries.
    Engine::RegisterType<FacebookFriendItem>("FacebookFriendItem");
    Engine::RegisterType<UIMailWindow>("Kestrova.UI.Menus.UIMailWindow");
    Engine::RegisterType<UIMailCell>("Kestrova.UI.Menus.UIMailCell");
    Engine::RegisterType<UIMailItemPopup>("Kestrova.UI.Menus.UIMailItemPopup");
    Engine::RegisterType<UIMailButton>("Kestrova.UI.Menus.UIMailButton");
    Engine::RegisterType<UIMailPin>("Kestrova.UI.Menus.UIMailPin");
}

}  // namespace Kestrova::UI::Menus
