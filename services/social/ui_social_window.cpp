#include "services/social/ui_social_window.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/signin/cross_promotion_icon.hpp"

namespace Kestrova::UI::Menus {

void UISocialWindow::OpenOptionsWindow() {
    auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menus.get());
    if (!navigator || !_optionsScreen) return;
    navigator->ShowScreenComponent(_optionsScreen.get());
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayOpenOptionsSound();
}

void RegisterSocialTypes() {
    Engine::RegisterType<UISocialWindow>("Kestrova.UI.Menus.UISocialWindow");
    // The sign-in and the social network's session live on the hub's template beside the social screens.
    RegisterSignInTypes();
    HVFramework::Services::SocialNetworking::Facebook::RegisterFacebookTypes();
}

}  // namespace Kestrova::UI::Menus
