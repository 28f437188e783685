#pragma once
// Readers of the social network's reply texts, apart from the session so that each can be fed any text
// (tests, the fuzz target). None throws: a reply of the wrong shape reads as absent or empty, and an
// item of a list that is not what it should be is skipped.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace HVFramework::Services::SocialNetworking::Facebook::Replies {

// The text of `key` in an object: a text as it is, a number in its decimal form; empty otherwise.
std::string Text(const nlohmann::json& object, const char* key);

// The object of a reply text; none when the text is not a JSON object.
std::optional<nlohmann::json> Object(const std::string& text);

// The "data" list of a reply text that is a JSON object; none otherwise.
std::optional<nlohmann::json> DataList(const std::string& text);

struct Names {
    std::string firstName;
    std::string lastName;
    std::string email;
    // The first name, a blank and the last name; the last name alone when the first name is empty.
    std::string DisplayName() const;
};
Names LocalUserNames(const nlohmann::json& reply);

struct FriendItem {
    std::string id;
    std::string name;
};
// The friends of a friends reply, in list order; items that are not objects or carry no id are skipped.
std::vector<FriendItem> Friends(const nlohmann::json& reply);

// The permissions whose "status" is "granted", in list order; none when the reply is not an object
// whose "data" list holds at least one object.
std::optional<std::vector<std::string>> GrantedPermissions(const std::string& raw);

// The ids of an invite dialog's reply: its "to" text split at every ","; empty without one.
std::vector<std::string> InvitedIds(const std::string& raw);

// The number of users a targeted invite reached: the reply's non-empty parts between ampersands, less
// the three that every reply carries; 0 when there are not more than three.
int TargetedInviteCount(const std::string& raw);

// Whether an app-request reply confirms the request (a JSON object holding "request").
bool ConfirmsRequest(const std::string& raw);

}  // namespace HVFramework::Services::SocialNetworking::Facebook::Replies
