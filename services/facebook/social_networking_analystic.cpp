/*
 * Turns the social flow's steps into named analytics events. Each step method packs its arguments
 * into a text parameter map and hands it to LogEvnet, which adds the network's name and forwards
 * the event to the analytics manager singleton. The class is stateless, so the calls need no set
 * order.
 */
#include "services/facebook/social_networking_analystic.hpp"

#include "framework/analytics/analystic_manager.hpp"

namespace HVFramework::Services::SocialNetworking {

// The switch has no default, so a compiler can warn when an enumerator gains no case; the empty
// text answers values outside the enumeration. The results are literals, so callers may keep the
// pointer.
const char* Name(Networking networking) {
    switch (networking) {
        case Networking::FB: return "FB";
    }
    return "";
}

// The map is taken by value, so adding the network leaves the caller's copy alone, and an entry
// already under that key is overwritten. Without a manager the event is dropped silently.
void SocialNetworkingAnalystic::LogEvnet(const std::string& evt, Parameters parameters, Networking networking) {
    parameters["Networing"] = Name(networking);
    if (auto* manager = Core::Singleton<Analystics::AnalysticManager>::Instance()) manager->LogEvent(evt, parameters, false);
}

void SocialNetworkingAnalystic::SocialLoginStart() { LogEvnet("SocialLoginStart"); }
void SocialNetworkingAnalystic::SocialLoginSucceeded(const std::string& id) { LogEvnet("SocialLoginSucceeded", {{"SocialId", id}}); }
void SocialNetworkingAnalystic::SocialLoginFailed(const std::string& reason) { LogEvnet("SocialLoginFailed", {{"Reason", reason}}); }
void SocialNetworkingAnalystic::SocialFriendsAcquired(int count) {
    // A count of 12 leaves as "Count" = "12" beside "Networing" = "FB".
    LogEvnet("SocialFriendsAcquired", {{"Count", std::to_string(count)}});
}
void SocialNetworkingAnalystic::SocialInviteFriendsStart(int count) {
    LogEvnet("SocialInviteFriendsStart", {{"Count", std::to_string(count)}});
}
void SocialNetworkingAnalystic::SocialInviteFriends(int number) {
    // The event name sent is "SocialInvitedFriends", which differs from the method's name.
    LogEvnet("SocialInvitedFriends", {{"Number", std::to_string(number)}});
}
void SocialNetworkingAnalystic::SocialInviteFriendsCancelled() { LogEvnet("SocialInviteFriendsCancelled"); }
void SocialNetworkingAnalystic::SocialInviteFriendsError(const std::string& error) {
    LogEvnet("SocialInviteFriendsError", {{"error", error}});
}
void SocialNetworkingAnalystic::SocialFriendMenuEnter() { LogEvnet("SocialFriendMenuEnter"); }
void SocialNetworkingAnalystic::SocialRequestedGift(const std::string& friendId, const std::string& giftType) {
    LogEvnet("SocialRequestedGift", {{"friendId", friendId}, {"giftType", giftType}});
}
void SocialNetworkingAnalystic::SocialSentGift(const std::string& friendId, const std::string& giftType) {
    LogEvnet("SocialSentGift", {{"friendId", friendId}, {"giftType", giftType}});
}
void SocialNetworkingAnalystic::SocialCollectedGift(const std::string& friendId, const std::string& giftType) {
    LogEvnet("SocialCollectedGift", {{"friendId", friendId}, {"giftType", giftType}});
}
void SocialNetworkingAnalystic::SocialLoginPopupDisplayed() { LogEvnet("SocialLoginPopupDisplayed"); }
void SocialNetworkingAnalystic::SocialMenuEntered() { LogEvnet("SocialMenuEntered"); }

}  // namespace HVFramework::Services::SocialNetworking
