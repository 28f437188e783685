/*
 * Keeps the player's badge current by redrawing it whole on each user or session event while
 * enabled. The picture comes from the social session and the name from the hub's network identity,
 * so either can be present without the other.
 */
#include "services/facebook/ui/ui_facebook_user.hpp"

#include "game/state/app/app.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"

namespace Kestrova::UI::Menus {

void UIFacebookUser::OnEnable() {
    if (auto* session = SocialScreens::Session()) {
        _userChanged = session->UserChanged.Subscribe([this](const Hub::SocialUser&) { UpdateUI(); });
        _sessionChanged = session->SessionStateChanged.Subscribe([this] { UpdateUI(); });
    }
    UpdateUI();
}

void UIFacebookUser::OnDisable() {
    _userChanged = {};
    _sessionChanged = {};
}

void UIFacebookUser::UpdateUI() {
    auto* session = SocialScreens::Session();
    // Without a logged-in user the avatar keeps its last texture, whereas a missing identity
    // clears the name.
    if (_userAvatar && session && session->IsLoggedIn())
        if (const auto* local = session->LocalUserRecord()) _userAvatar->set_texture(local->Picture());
    Hub::INetworkUser* identity = App::IsVaild() ? App::NetworkUser() : nullptr;
    if (_userName) _userName->set_text(identity ? identity->UserName() : std::string());
}

}  // namespace Kestrova::UI::Menus
