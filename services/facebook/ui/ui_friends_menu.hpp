#pragma once
// Kestrova::UI::Menus::UIFriendsMenu: the friends window. Without a session it shows the login group;
// with one, one cell per friend (in the session's order) offering what `requestType` and
// `requestObjectType` say, the invite reward and the invite button, or the empty label without friends.
// Cells are made from the template as the list grows and never destroyed: surplus ones are hidden.
//
// While active it rebuilds at every `RequestsUpdated`, `FriendListChanged` and session beginning; each
// showing rebuilds once and logs "SocialFriendMenuEnter". Hiding returns it to (Sent, All), so the ask
// mode a not-enough popup sets (through `IFriendsMenu`) lasts one showing.
//
// Authored: "grid", "cellPrefab", "labelInviteReward" (optional), "_facebookPopup" (carried, unused),
// "_emptyLabel", "_facebookLoginGroup", "_friendGroup", "rectCenter" (the list-centring component),
// "_inviteButton", "requestType", "requestObjectType", and the fields of UIWindow.
#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"

namespace Kestrova::UI::Menus {

enum class UIFriendRequestType : int32_t { AskFor = 0, Sent = 1, None = 2 };
// `All` is 8, not the union of the others: the values are only compared.
enum class UIFreiendRequestObjectType : int32_t { None = 0, HardCurrency = 1, SoftCurrency = 2, Energy = 4, All = 8 };

// What the store's popups ask of the friends window before they open it.
class IFriendsMenu {
public:
    virtual ~IFriendsMenu() = default;
    virtual void SetRequest(UIFriendRequestType requestType, UIFreiendRequestObjectType requestObjectType) = 0;
};

class UIFriendsMenu : public HVFramework::Menu::UIWindow, public IFriendsMenu {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("grid", &UIFriendsMenu::grid)
            .Field("cellPrefab", &UIFriendsMenu::cellPrefab)
            .Field("labelInviteReward", &UIFriendsMenu::labelInviteReward)
            .Field("_facebookPopup", &UIFriendsMenu::_facebookPopup)
            .Field("_emptyLabel", &UIFriendsMenu::_emptyLabel)
            .Field("_facebookLoginGroup", &UIFriendsMenu::_facebookLoginGroup)
            .Field("_friendGroup", &UIFriendsMenu::_friendGroup)
            .Field("rectCenter", &UIFriendsMenu::rectCenter)
            .Field("_inviteButton", &UIFriendsMenu::_inviteButton)
            .Field("requestType", &UIFriendsMenu::requestType)
            .Field("requestObjectType", &UIFriendsMenu::requestObjectType);
        t.Method("UpdateUI", &UIFriendsMenu::UpdateUI)
            .Method("OnInviteClick", &UIFriendsMenu::OnInviteClick)
            .Method("ResetRequestSetting", &UIFriendsMenu::ResetRequestSetting);
    }

    void SetRequest(UIFriendRequestType type, UIFreiendRequestObjectType objectType) override { AskForFriend(type, objectType); }
    void AskForFriend(UIFriendRequestType friendRequestType, UIFreiendRequestObjectType objectType);
    void ResetRequestSetting() { AskForFriend(UIFriendRequestType::Sent, UIFreiendRequestObjectType::All); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();
    void OnInviteClick();

    UIFriendRequestType requestType = UIFriendRequestType::Sent;
    UIFreiendRequestObjectType requestObjectType = UIFreiendRequestObjectType::All;

private:
    Engine::Ref<Engine::Transform> grid;
    Engine::Ref<Engine::GameObject> cellPrefab;
    Engine::Ref<Engine::UI::Text> labelInviteReward;
    Engine::Ref<Engine::Component> _facebookPopup;
    Engine::Ref<Engine::GameObject> _emptyLabel;
    Engine::Ref<Engine::GameObject> _facebookLoginGroup;
    Engine::Ref<Engine::GameObject> _friendGroup;
    Engine::Ref<Engine::Component> rectCenter;
    Engine::Ref<Engine::UI::Button> _inviteButton;
    Engine::Connection _requestsUpdated;
    Engine::Connection _friendListChanged;
    Engine::Connection _sessionChanged;
    Engine::Connection _inviteClicked;
};

}  // namespace Kestrova::UI::Menus
