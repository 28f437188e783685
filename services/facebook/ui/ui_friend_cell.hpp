#pragma once
// Kestrova::UI::Menus::UIFriendCell: one friend in the friends window: picture, name, and either the
// waiting time left of the friend's window (asks in AskFor mode, gifts otherwise) or the offered group of
// buttons. The gift group (Sent) and the ask group (AskFor) each hold, in child order, the soft-currency,
// the hard-currency and the energy button; a single resource mode shows only its button of the group,
// `All` leaves the group's buttons as authored. While the time shows it counts down every frame and the
// buttons come back once the window has ended.
//
// A tap is refused with a message when there is no user ("FriendMenuRequestUserNull"), the friend cannot
// be gifted now ("FriendMenuGiftsOut") or asked now ("FriendMunuRequestOut"); a successful send shows the
// success text with what is left of the quota and refreshes the cell. While active the cell refreshes at
// every change of its own user's record.
//
// Authored: "picture", "labelName", "sentGiftGroup", "requestGiftGroup", "timeLeftGroup", "labelTimeLeft".
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/system/date_time.hpp"
#include "services/facebook/ui/ui_friends_menu.hpp"

namespace HVFramework::Services::SocialNetworking {
class IUser;
}

namespace Kestrova::UI::Menus {

class UIFriendCell : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("picture", &UIFriendCell::picture)
            .Field("labelName", &UIFriendCell::labelName)
            .Field("sentGiftGroup", &UIFriendCell::sentGiftGroup)
            .Field("requestGiftGroup", &UIFriendCell::requestGiftGroup)
            .Field("timeLeftGroup", &UIFriendCell::timeLeftGroup)
            .Field("labelTimeLeft", &UIFriendCell::labelTimeLeft);
        t.Method("OnSendEnergy", &UIFriendCell::OnSendEnergy)
            .Method("OnSendHardcurrency", &UIFriendCell::OnSendHardcurrency)
            .Method("OnSendSoftcurrency", &UIFriendCell::OnSendSoftcurrency)
            .Method("OnRequestEnergy", &UIFriendCell::OnRequestEnergy)
            .Method("OnRequestHardCurrency", &UIFriendCell::OnRequestHardCurrency)
            .Method("OnRequestSoftCurrency", &UIFriendCell::OnRequestSoftCurrency);
    }

    void Setup(const HVFramework::Services::SocialNetworking::IUser* user, UIFriendRequestType type,
               UIFreiendRequestObjectType objectType);
    void UpdateUI();

    void OnSendEnergy();
    void OnSendHardcurrency();
    void OnSendSoftcurrency();
    void OnRequestEnergy();
    void OnRequestHardCurrency();
    void OnRequestSoftCurrency();

    // The friend's user id; empty without a user.
    const std::string& UserId() const { return _userId; }
    UIFriendRequestType RequestType() const { return requestType; }
    UIFreiendRequestObjectType RequestObjectType() const { return requestObjectType; }
    System::DateTime NextAvailableTime() const { return nextAvailableTime; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Resource { Soft = 0, Hard = 1, Energy = 2 };
    void Lay();
    void Gift(Resource resource);
    void Ask(Resource resource);
    void BindGroup(const Engine::Ref<Engine::GameObject>& group, bool gifts);

    Engine::Ref<Engine::UI::RawImage> picture;
    Engine::Ref<Engine::UI::Text> labelName;
    Engine::Ref<Engine::GameObject> sentGiftGroup;
    Engine::Ref<Engine::GameObject> requestGiftGroup;
    Engine::Ref<Engine::GameObject> timeLeftGroup;
    Engine::Ref<Engine::UI::Text> labelTimeLeft;

    std::string _userId;
    UIFriendRequestType requestType = UIFriendRequestType::Sent;
    UIFreiendRequestObjectType requestObjectType = UIFreiendRequestObjectType::All;
    System::DateTime nextAvailableTime = System::DateTime::MinValue();
    Engine::Connection _userChanged;
    std::vector<Engine::Connection> _buttons;
};

}  // namespace Kestrova::UI::Menus
