/*
 * Turns the service's reply texts into plain values for the session code. Raw texts mostly pass
 * through Object, which parses them, and then through DataList or a key lookup; replies that are
 * already parsed go straight to Friends or LocalUserNames. Single fields are read with Text, so a
 * missing or wrongly typed field becomes an empty string and each reader decides what empty means.
 * TargetedInviteCount alone works on the raw text without parsing JSON. Nothing here keeps state
 * between calls.
 */
#include "services/facebook/facebook_replies.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook::Replies {

std::string Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    // An id sent as the number 42 and one sent as "42" both read as "42"; fractions, booleans,
    // null and nested values fall through to empty.
    if (found->is_number_integer() || found->is_number_unsigned()) return found->dump();
    return {};
}

std::optional<nlohmann::json> Object(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The false argument makes a syntax error yield a discarded value instead of an exception, and
    // a discarded value is not an object, so the next check covers it too.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<nlohmann::json> DataList(const std::string& text) {
    std::optional<nlohmann::json> object = Object(text);
    if (!object) return std::nullopt;
    const auto found = object->find("data");
    if (found == object->end() || !found->is_array()) return std::nullopt;
    return std::move(*found);
}

std::string Names::DisplayName() const { return firstName.empty() ? lastName : firstName + " " + lastName; }

Names LocalUserNames(const nlohmann::json& reply) {
    return {Text(reply, "first_name"), Text(reply, "last_name"), Text(reply, "email")};
}

std::vector<FriendItem> Friends(const nlohmann::json& reply) {
    std::vector<FriendItem> friends;
    if (!reply.is_object()) return friends;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_array()) return friends;
    for (const nlohmann::json& item : *data) {
        FriendItem entry{Text(item, "id"), Text(item, "name")};
        if (entry.id.empty()) continue;
        friends.push_back(std::move(entry));
    }
    return friends;
}

std::optional<std::vector<std::string>> GrantedPermissions(const std::string& raw) {
    const std::optional<nlohmann::json> data = DataList(raw);
    if (!data) return std::nullopt;
    // Tells two empty outcomes apart: a list whose permissions are all declined gives an empty
    // result, while a list without a single object gives none.
    bool anyObject = false;
    std::vector<std::string> granted;
    for (const nlohmann::json& item : *data) {
        if (!item.is_object()) continue;
        anyObject = true;
        if (Text(item, "status") == "granted") granted.push_back(Text(item, "permission"));
    }
    if (!anyObject) return std::nullopt;
    return granted;
}

std::vector<std::string> InvitedIds(const std::string& raw) {
    const std::optional<nlohmann::json> object = Object(raw);
    if (!object || !object->contains("to")) return {};
    // A "to" that is a JSON array reads as empty text here and so gives no ids.
    const std::string to = Text(*object, "to");
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = to.find(',', start);
        std::string id = to.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!id.empty()) ids.push_back(std::move(id));  // "a,,b" or an empty "to" names nobody more
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

int TargetedInviteCount(const std::string& raw) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= raw.size()) {
        const std::size_t amp = raw.find('&', start);
        const std::size_t end = amp == std::string::npos ? raw.size() : amp;
        // Empty parts are not counted, so "a&b&&c&d&e&" has five parts and the result is 2.
        if (end > start) ++parts;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return parts > 3 ? parts - 3 : 0;
}

bool ConfirmsRequest(const std::string& raw) {
    const std::optional<nlohmann::json> object = Object(raw);
    return object && object->contains("request");
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook::Replies
