/*
 * Shows one friend and sends that friend diamonds on a click. Only the friend's id is kept, and
 * each refresh looks the record up again in the session, so no record pointer is held between
 * updates. Listeners live from OnEnable to OnDisable.
 */
#include "services/facebook/ui/facebook_friend_item.hpp"

#include "engine/core/log.hpp"
#include "framework/menu/button_binding.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"

using Kestrova::UI::Menus::SocialScreens::Gifts;
using Kestrova::UI::Menus::SocialScreens::Session;

void FacebookFriendItem::SetUser(const HVFramework::Services::SocialNetworking::IUser* user) {
    _userId = user ? user->Id() : std::string();
    UpdateUI();
}

void FacebookFriendItem::OnEnable() {
    if (auto* session = Session())
        _userChanged = session->UserChanged.Subscribe([this](const Hub::SocialUser& changed) {
            // The event reports any user's change, so the ids are compared; an entry without a
            // user ignores them all.
            if (!_userId.empty() && changed.id == _userId) UpdateUI();
        });
    _clicked = HVFramework::Menu::BindButton(sendButton, [this] { OnButtonClick(); });
}

void FacebookFriendItem::OnDisable() {
    _userChanged = {};
    _clicked = {};
}

void FacebookFriendItem::UpdateUI() {
    auto* session = Session();
    const auto* user = session && !_userId.empty() ? session->GetFriend(_userId) : nullptr;
    // With no session, no id or an unknown friend, the previous picture and name stay on display.
    if (!user) return;
    if (picture) picture->set_texture(user->Picture());
    if (userName) userName->set_text(user->Name());
}

void FacebookFriendItem::OnButtonClick() {
    auto* gifts = Gifts();
    if (_userId.empty() || !gifts) return;
    gifts->SendDiamonds(_userId, [] { Engine::Debug::Log("send succrss!"); });
}
