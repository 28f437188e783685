#pragma once
// Kestrova::UI::Menus::UIFriendsMenu ("Kestrova.UI.Menus.UIFriendsMenu" on the friends window), the least
// of it: what its friend cells ask for or send once it is shown. The store's popups set it before they
// open the friends screen; no friends service runs headless, so nothing else reads it yet.
//
// Authored: "requestType", "requestObjectType".
#include <cstdint>

#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

enum class UIFriendRequestType : int32_t { AskFor = 0, Sent = 1, None = 2 };
enum class UIFreiendRequestObjectType : int32_t { None = 0, HardCurrency = 1, SoftCurrency = 2, Energy = 4, All = 8 };

// What the store's popups ask of the friends window before they open it.
class IFriendsMenu {
public:
    virtual ~IFriendsMenu() = default;
    virtual void SetRequest(UIFriendRequestType requestType, UIFreiendRequestObjectType requestObjectType) = 0;
};

class UIFriendsMenu : public Engine::Behaviour, public IFriendsMenu {
public:
    void SetRequest(UIFriendRequestType type, UIFreiendRequestObjectType objectType) override {
        requestType = type;
        requestObjectType = objectType;
    }
    static void Reflect(auto& t) {
        t.Field("requestType", &UIFriendsMenu::requestType).Field("requestObjectType", &UIFriendsMenu::requestObjectType);
    }

    UIFriendRequestType requestType = UIFriendRequestType::None;
    UIFreiendRequestObjectType requestObjectType = UIFreiendRequestObjectType::None;
};

}  // namespace Kestrova::UI::Menus
