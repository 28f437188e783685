#pragma once
// What the friends, mail and social screens share: the two social managers on the hub object, the
// reward confirmation they pay gifts into (a face the menus' gift popup answers; it lives above
// services/), the list-centring component they reset after a rebuild (reached by its "ResetChildPos"
// method, which both of the menus' snap scrollers answer), the toast, and the composed message after a
// successful ask or gift. Each lookup answers nothing when the hub or the manager is absent.
#include <string>
#include <string_view>

#include "engine/math/vector3.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {
class FacebookManager;
class FacebookGiftsManager;
}  // namespace HVFramework::Services::SocialNetworking::Facebook

namespace Kestrova::UI::Menus {

// The menus' reward confirmation popup (`UIGiftConfirmationPopup`): one entry per non-zero amount.
class ISocialRewardPopup {
public:
    virtual ~ISocialRewardPopup() = default;
    virtual void ShowReward(const RewardsData::Info& reward) = 0;
};

namespace SocialScreens {

HVFramework::Services::SocialNetworking::Facebook::FacebookManager* Session();
HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager* Gifts();

// The localized text of the key in the toast.
void ShowMessageByKey(std::string_view key);
void ShowMessage(const std::string& text);
// After a successful gift (`gift`) or ask: "FriendMenuRequestSuccess", a blank, then the limit text when
// no gift (ask) is left in the quota, else "FriendsAvailableGiftsCount" with the number left.
std::string SentMessage(bool gift);
// Lets the list-centring component recompute its children's positions; nothing without one.
void ResetListCentre(Engine::Component* centre);
// Where a node stands in its parent: the anchored position of a UI node (what its layout and its
// screen rectangle read), else the local position.
Engine::Vector3 LocalPosition(const Engine::Transform& node);
void SetLocalPosition(Engine::Transform& node, Engine::Vector3 position);
// The reward popup's face on the component, when it has one.
void ShowReward(Engine::Component* popup, const RewardsData::Info& reward);

}  // namespace SocialScreens
}  // namespace Kestrova::UI::Menus
