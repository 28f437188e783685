/*
 * Gives the social widgets one way to reach the session and gifts managers and to show their
 * toasts, rewards and list positions. The lookups are repeated on each call and cache nothing, so
 * callers test the result for null every time. SentMessage builds its text from the gifts
 * manager's remaining quota, while the position helpers hide whether a node is laid out as UI or
 * as a plain transform.
 */
#include "services/facebook/ui/social_screens.hpp"

#include "engine/core/message.hpp"
#include "engine/localization/localization.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "game/state/app/app.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"

namespace Kestrova::UI::Menus::SocialScreens {

namespace Facebook = HVFramework::Services::SocialNetworking::Facebook;

// The hub is checked first because App::Facebook() is asked only while it is valid; the cast also
// yields null when the hub holds another implementation.
Facebook::FacebookManager* Session() {
    return App::IsVaild() ? dynamic_cast<Facebook::FacebookManager*>(App::Facebook()) : nullptr;
}

Facebook::FacebookGiftsManager* Gifts() {
    return App::IsVaild() ? dynamic_cast<Facebook::FacebookGiftsManager*>(App::FacebookGiftsManager()) : nullptr;
}

void ShowMessageByKey(std::string_view key) { UIMessagePopup::ShowByKey(key); }

void ShowMessage(const std::string& text) { UIMessagePopup::Show(text); }

std::string SentMessage(bool gift) {
    Facebook::FacebookGiftsManager* gifts = Gifts();
    // A missing manager counts as 0 left and so gives the limit text. With 3 gifts left, the text
    // ends in the count message formatted with 3.
    const int left = gifts ? (gift ? gifts->AvailablesGiftCount() : gifts->AvailableRequestsCount()) : 0;
    std::string text = Engine::Localization::Get("FriendMenuRequestSuccess") + " ";
    if (left <= 0)
        text += Engine::Localization::Get(gift ? "FriendsSentGiftLimitReachedAlert" : "FriendsSentRequestLimitReachedAlert");
    else
        text += Engine::Localization::Format("FriendsAvailableGiftsCount", {left});
    return text;
}

void ResetListCentre(Engine::Component* centre) {
    // The receiver is optional, so a component without that method is no error.
    if (centre) centre->SendMessage("ResetChildPos", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

Engine::Vector3 LocalPosition(const Engine::Transform& node) {
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&node)) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, node.localPosition().z};
    }
    return node.localPosition();
}

void SetLocalPosition(Engine::Transform& node, Engine::Vector3 position) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&node)) {
        // A UI node takes only x and y; the given z is not applied to it.
        rect->anchoredPosition = {position.x, position.y};
        return;
    }
    node.set_localPosition(position);
}

void ShowReward(Engine::Component* popup, const RewardsData::Info& reward) {
    // The cast of a null popup is null too, so an unset reference needs no check of its own.
    if (auto* face = dynamic_cast<ISocialRewardPopup*>(popup)) face->ShowReward(reward);
}

}  // namespace Kestrova::UI::Menus::SocialScreens
