#pragma once
// HVFramework::Services::SocialNetworking::SocialNetworkingAnalystic: the social steps as analytics
// events. Every event carries "Networing" = the network's name ("FB") and goes to the analytics
// manager as an ordinary (not one-time) event; parameter values are texts.
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"

namespace HVFramework::Services::SocialNetworking {

enum class Networking { FB = 0 };
const char* Name(Networking networking);

class SocialNetworkingAnalystic {
public:
    using Parameters = Analystics::AnalysticParameters;

    static void SocialLoginStart();
    static void SocialLoginSucceeded(const std::string& id);
    // "Cancelled", "Error" or "PermissionDenied".
    static void SocialLoginFailed(const std::string& reason);
    static void SocialFriendsAcquired(int count);
    static void SocialInviteFriendsStart(int count);
    static void SocialInviteFriends(int number);
    static void SocialInviteFriendsCancelled();
    static void SocialInviteFriendsError(const std::string& error);
    static void SocialFriendMenuEnter();
    static void SocialRequestedGift(const std::string& friendId, const std::string& giftType);
    static void SocialSentGift(const std::string& friendId, const std::string& giftType);
    static void SocialCollectedGift(const std::string& friendId, const std::string& giftType);
    static void SocialLoginPopupDisplayed();
    static void SocialMenuEntered();

    static void LogEvnet(const std::string& evt, Parameters parameters = {}, Networking networking = Networking::FB);
};

}  // namespace HVFramework::Services::SocialNetworking
