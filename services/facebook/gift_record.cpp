/*
 * Converts the gifts state to and from the save tree, and single requests between service items,
 * Request values and JSON text. Save writes each collection of a GiftRecord under its tag and Load
 * reads the same tags back, so both must agree on tags and shapes. Requests sit in the tree as
 * JSON text, which ties RequestToJson and RequestFromJson to the same key names. IncomingRequest
 * handles items from the service instead, where the kind is a name rather than a number.
 */
#include "services/facebook/gift_record.hpp"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "services/facebook/facebook_replies.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {
namespace {

using Core::SaveArray;
using Core::SaveObject;
using Core::SaveUtils;
using Core::SaveValue;
using Core::SaveValuePtr;
using Tag = GiftRecord::SaveTag;

// Stricter than Replies::Text: only a JSON string counts, so a saved field holding a number reads
// as empty.
std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

SaveValuePtr Texts(const std::vector<std::string>& texts) {
    auto array = std::make_shared<SaveArray>();
    for (const std::string& text : texts) array->Add(text);
    return array;
}

std::vector<std::string> ReadTexts(const SaveValuePtr& value) {
    std::vector<std::string> texts;
    auto array = std::dynamic_pointer_cast<SaveArray>(value);
    if (!array) return texts;
    for (const SaveValuePtr& item : *array) texts.push_back(SaveValue::AsString(item));
    return texts;
}

SaveValuePtr Requests(const RequestMap& map) {
    auto object = std::make_shared<SaveObject>();
    for (const auto& [id, request] : map.Entries()) object->Set(id, RequestToJson(request));
    return object;
}

void ReadRequests(const SaveValuePtr& value, RequestMap& map) {
    auto object = std::dynamic_pointer_cast<SaveObject>(value);
    if (!object) return;
    for (const auto& [id, item] : *object) {
        // Entries are judged one by one: an unreadable request is dropped and the loop goes on
        // with the rest.
        if (auto request = RequestFromJson(SaveValue::AsString(item))) {
            // An empty time is left empty, and createdTime() then answers with the current time at
            // each call. An unreadable one is replaced once, which fixes the moment and keeps
            // createdTime() from warning at every later read.
            if (!request->_createdTime.empty() && !ParseRequestTime(request->_createdTime)) {
                // A time that does not read as a date counts as the moment it was read.
                Engine::Debug::LogWarning("FacebookGiftsManager: the saved request " + request->Id + " has the created time \"" +
                                          request->_createdTime + "\", which is not a date; taken as now");
                request->SetCreatedTime(Core::AppDateTime::LocalNow());
            }
            // The key is the one the entry was saved under; it is not compared with the request's
            // own fromId.
            map.Set(id, std::move(*request));
        } else {
            Engine::Debug::LogWarning("FacebookGiftsManager: the saved request of \"" + id + "\" is unreadable; dropped");
        }
    }
}

SaveValuePtr Windows(const WindowMap& map) {
    auto object = std::make_shared<SaveObject>();
    for (const auto& [id, until] : map.Entries()) object->Set(id, SaveUtils::SaveDateTime(until));
    return object;
}

// The fallback handed to LoadDateTime is the earliest possible date, marked as UTC like the
// windows themselves. Read as the moment the player may next ask or gift, it lies in the past and
// holds nobody back.
void ReadWindows(const SaveValuePtr& value, WindowMap& map) {
    auto object = std::dynamic_pointer_cast<SaveObject>(value);
    if (!object) return;
    for (const auto& [id, item] : *object)
        map.Set(id, SaveUtils::LoadDateTime(item, System::DateTime::SpecifyKind(System::DateTime::MinValue(), System::DateTimeKind::Utc)));
}

}  // namespace

std::optional<Request> IncomingRequest(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    std::string data = Replies::Text(item, "data");
    if (data.empty()) return std::nullopt;
    // The data may arrive as a quoted JSON text, so "SentCoins" with its quotes has to become the
    // bare word before the lookup, which accepts only an exact name.
    data.erase(std::remove(data.begin(), data.end(), '"'), data.end());
    const std::optional<RequestType> kind = ParseRequestType(data);
    if (!kind) return std::nullopt;
    Request request;
    request.Id = Replies::Text(item, "id");
    request.message = Replies::Text(item, "message");
    request.requesType = *kind;
    // Without this key the stored time stays empty, so createdTime() follows the clock; a key with
    // an unreadable value is pinned to the moment of reading instead.
    if (item.contains("created_time")) {
        const std::string text = Replies::Text(item, "created_time");
        if (std::optional<System::DateTime> parsed = ParseRequestTime(text)) {
            request.SetCreatedTime(*parsed);
        } else {
            Engine::Debug::LogWarning("FacebookGiftsManager: request " + request.Id + " has the created time \"" + text +
                                      "\", which is not a date; taken as now");
            request.SetCreatedTime(Core::AppDateTime::LocalNow());
        }
    }
    // A missing or malformed sender does not reject the item: the request is returned with an
    // empty fromId and fromName, so a caller that files requests by sender must expect an empty
    // id.
    if (auto from = item.find("from"); from != item.end() && from->is_object()) {
        request.fromId = Replies::Text(*from, "id");
        request.fromName = Replies::Text(*from, "name");
    }
    return request;
}

std::string RequestToJson(const Request& request) {
    // ordered_json keeps the field order of the record.
    nlohmann::ordered_json j;
    j["Id"] = request.Id;
    j["fromId"] = request.fromId;
    j["fromName"] = request.fromName;
    j["_createdTime"] = request._createdTime;
    j["requesType"] = static_cast<int32_t>(request.requesType);
    j["message"] = request.message;
    // The names and message come from outside and may hold invalid UTF-8. The replace handler
    // substitutes such bytes, where the default strict one would throw in the middle of a save.
    // The -1 keeps the text on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Request> RequestFromJson(std::string_view text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Request request;
    auto kind = j.find("requesType");
    // A record without the key keeps the default kind, AskForDiamonds; a key holding text or a
    // fraction such as 1.5 rejects the whole request.
    if (kind != j.end()) {
        if (!kind->is_number_integer()) return std::nullopt;
        const int64_t value = kind->get<int64_t>();
        // The range is checked before the cast and takes SentCoins as the highest number. A kind
        // numbered above it would be written by RequestToJson but refused here, so this bound has
        // to move with the enumeration.
        if (value < 0 || value > static_cast<int64_t>(RequestType::SentCoins)) return std::nullopt;
        request.requesType = static_cast<RequestType>(value);
    }
    request.Id = TextOf(j, "Id");
    request.fromId = TextOf(j, "fromId");
    request.fromName = TextOf(j, "fromName");
    request._createdTime = TextOf(j, "_createdTime");
    request.message = TextOf(j, "message");
    return request;
}

Core::SaveValuePtr GiftRecord::Save(Core::SaveDocument&) const {
    auto record = std::make_shared<SaveObject>();
    record->Set(Tag::ClaimedRequests, Texts(claimedRequestIds));
    record->Set(Tag::Requests, Requests(requests));
    record->Set(Tag::Gifts, Requests(gifts));
    record->Set(Tag::OutgoingRequests, Windows(outgoingRequests));
    record->Set(Tag::OutgoingGifts, Windows(outgoingGifts));
    record->Set(Tag::SendInviteIds, Texts(sentInviteIds));
    return record;
}

// The reset comes first because ReadRequests and ReadWindows only add to or replace entries in the
// maps they are given; without it, friends from an earlier state would survive the load.
void GiftRecord::Load(const Core::SaveValuePtr& saveValue, Core::SaveDocument&) {
    *this = GiftRecord{};
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (record->Has(Tag::ClaimedRequests)) claimedRequestIds = ReadTexts(record->Get(Tag::ClaimedRequests));
    if (record->Has(Tag::Requests)) ReadRequests(record->Get(Tag::Requests), requests);
    if (record->Has(Tag::Gifts)) ReadRequests(record->Get(Tag::Gifts), gifts);
    if (record->Has(Tag::OutgoingRequests)) ReadWindows(record->Get(Tag::OutgoingRequests), outgoingRequests);
    if (record->Has(Tag::OutgoingGifts)) ReadWindows(record->Get(Tag::OutgoingGifts), outgoingGifts);
    if (record->Has(Tag::SendInviteIds)) sentInviteIds = ReadTexts(record->Get(Tag::SendInviteIds));
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook
