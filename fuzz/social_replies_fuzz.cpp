// Feeds its input to the readers of the social network's replies: as the local user's reply, a friends
// list, a permissions list, an app-request list (each item as the gifts' refresh reads it) and the two
// kinds of invite reply, and as a saved request of the gifts' record. Whatever the bytes, each reader
// answers a value (absent, empty or the well-formed items): no crash, no exception, no undefined
// behaviour, every friend it keeps has an id, and a saved request it reads writes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"
#include "services/facebook/facebook_replies.hpp"
#include "services/facebook/gift_record.hpp"

namespace Replies = HVFramework::Services::SocialNetworking::Facebook::Replies;
namespace Facebook = HVFramework::Services::SocialNetworking::Facebook;
using HVFramework::Services::SocialNetworking::Request;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The readers warn about unreadable times; the warnings are expected here and would only slow the run.
    [[maybe_unused]] static const int quiet = Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    (void)Replies::LocalUserNames(reply).DisplayName();
    for (const Replies::FriendItem& item : Replies::Friends(reply))
        if (item.id.empty()) std::abort();
    (void)Replies::GrantedPermissions(text);
    if (const auto list = Replies::DataList(text)) {
        if (!list->is_array()) std::abort();
        for (const nlohmann::json& item : *list)
            if (const std::optional<Request> request = Facebook::IncomingRequest(item);
                request && HVFramework::Services::SocialNetworking::RequestTypeName(request->requesType).empty())
                std::abort();
    }
    // A saved request reads back from what it writes, and its time text reads or is refused, never throws.
    if (const std::optional<Request> saved = Facebook::RequestFromJson(text)) {
        if (Facebook::RequestFromJson(Facebook::RequestToJson(*saved)) != saved) std::abort();
        (void)HVFramework::Services::SocialNetworking::ParseRequestTime(saved->_createdTime);
    }
    (void)Replies::InvitedIds(text);
    if (Replies::TargetedInviteCount(text) < 0) std::abort();
    (void)Replies::ConfirmsRequest(text);
    return 0;
}
