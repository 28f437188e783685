// Feeds its input to the readers of the social network's replies: as the local user's reply, a friends
// list, a permissions list, an app-request list and the two kinds of invite reply. Whatever the bytes,
// each reader answers a value (absent, empty or the well-formed items): no crash, no exception, no
// undefined behaviour, and every friend it keeps has an id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/facebook/facebook_replies.hpp"

namespace Replies = HVFramework::Services::SocialNetworking::Facebook::Replies;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    (void)Replies::LocalUserNames(reply).DisplayName();
    for (const Replies::FriendItem& item : Replies::Friends(reply))
        if (item.id.empty()) std::abort();
    (void)Replies::GrantedPermissions(text);
    if (const auto list = Replies::DataList(text); list && !list->is_array()) std::abort();
    (void)Replies::InvitedIds(text);
    if (Replies::TargetedInviteCount(text) < 0) std::abort();
    (void)Replies::ConfirmsRequest(text);
    return 0;
}
