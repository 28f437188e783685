/*
 * Fills the friends window from the current session and hands each friend to a reused cell
 * together with the request mode. AskForFriend stores that mode, OnEnable subscribes and draws,
 * and each subscription leads back to UpdateUI, which rereads the session instead of using event
 * data. OnDisable drops the subscriptions and resets the mode, so a caller has to set the mode
 * before each showing.
 */
#include "services/facebook/ui/ui_friends_menu.hpp"

#include <string>

#include "framework/menu/button_binding.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/social_networking_analystic.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/facebook/ui/ui_friend_cell.hpp"

namespace Kestrova::UI::Menus {

namespace {

}  // namespace

// Stores the mode without redrawing; cells already on screen keep the old one until the next
// UpdateUI.
void UIFriendsMenu::AskForFriend(UIFriendRequestType friendRequestType, UIFreiendRequestObjectType objectType) {
    requestType = friendRequestType;
    requestObjectType = objectType;
}

void UIFriendsMenu::Awake() {
    UIWindow::Awake();
    _inviteClicked = HVFramework::Menu::BindButton(_inviteButton, [this] { OnInviteClick(); });
}

void UIFriendsMenu::OnEnable() {
    if (auto* gifts = SocialScreens::Gifts()) _requestsUpdated = gifts->RequestsUpdated.Subscribe([this] { UpdateUI(); });
    if (auto* session = SocialScreens::Session()) {
        _friendListChanged = session->FriendListChanged.Subscribe([this] { UpdateUI(); });
        _sessionChanged = session->SessionStateChanged.Subscribe([this] { UpdateUI(); });
    }
    UpdateUI();
    HVFramework::Services::SocialNetworking::SocialNetworkingAnalystic::SocialFriendMenuEnter();
}

void UIFriendsMenu::OnDisable() {
    UIWindow::OnDisable();
    ResetRequestSetting();
    _requestsUpdated = {};
    _friendListChanged = {};
    _sessionChanged = {};
}

void UIFriendsMenu::UpdateUI() {
    auto* session = SocialScreens::Session();
    const bool loggedIn = session && session->IsLoggedIn();
    Engine::SetActiveIfPresent(_facebookLoginGroup, !loggedIn);
    Engine::SetActiveIfPresent(_friendGroup, loggedIn);
    if (!loggedIn) return;

    if (labelInviteReward)
        if (auto* gifts = SocialScreens::Gifts()) labelInviteReward->set_text(std::to_string(gifts->ReferralGift()));

    const auto friends = session->Friends();
    Engine::SetActiveIfPresent(_emptyLabel, friends.empty());
    if (friends.empty() || !grid) return;

    const int count = static_cast<int>(friends.size());
    // Tops up the grid to one child per friend: with 3 children and 5 friends it makes 2. The loop
    // has to stop when Instantiate gives nothing, or childCount might never reach count.
    while (grid->childCount() < count && cellPrefab) {
        Engine::GameObject* made = Engine::Instantiate(cellPrefab.get(), grid.get());
        if (!made) break;
        made->transform()->set_localPosition({0, 0, 0});
        made->transform()->set_localScale(cellPrefab->transform()->localScale());
    }
    for (int i = count; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);

    // The child count is tested too, because the grid can hold fewer cells than friends when no
    // prefab is set or instantiation failed.
    for (int i = 0; i < count && i < grid->childCount(); ++i) {
        Engine::GameObject* child = grid->GetChild(i)->gameObject();
        child->SetActive(true);
        if (auto* cell = child->GetComponent<UIFriendCell>()) cell->Setup(friends[static_cast<size_t>(i)], requestType, requestObjectType);
    }
    SocialScreens::ResetListCentre(rectCenter.get());
}

void UIFriendsMenu::OnInviteClick() {
    auto* gifts = SocialScreens::Gifts();
    if (!gifts) return;
    // The callback captures nothing, so it does not depend on this window still existing when the
    // answer comes.
    gifts->InviteFriends([](bool invited) {
        if (invited) SocialScreens::ShowMessageByKey("FriendMenuRequestSuccess");
    });
}

}  // namespace Kestrova::UI::Menus
