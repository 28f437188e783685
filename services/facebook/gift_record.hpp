#pragma once
// The gifts manager's kept state and its record in the save tree (one save function, one load
// function), and the JSON form of one received request.
//
// Record (a SaveObject keyed by the names of `GiftRecord::SaveTag`):
//   ClaimedRequests  array of texts           SendInviteIds  array of texts
//   Requests, Gifts  object: friend id -> the request's JSON text
//   OutgoingRequests, OutgoingGifts  object: friend id -> the date in the shared UTC date form
// A request's JSON is {"Id", "fromId", "fromName", "_createdTime", "requesType" (a number), "message"}.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "services/facebook/request.hpp"

namespace HVFramework::Core {
class SaveDocument;
}

namespace HVFramework::Services::SocialNetworking::Facebook {

// Friend id -> value, enumerated in the order the ids were first stored (the order the screens list).
template <class V>
class FriendMap {
public:
    const V* Find(const std::string& id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Stores under a new id at the end, or replaces the value in place. The id is taken by value: it
    // may be a member of the value moved in.
    void Set(std::string id, V value) {
        auto it = index_.find(id);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(id, entries_.size());
        entries_.emplace_back(std::move(id), std::move(value));
    }
    bool Erase(const std::string& id) {
        auto it = index_.find(id);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    // Keeps the entries `keep(id, value)` accepts, in their order.
    template <class Keep>
    void KeepIf(Keep keep) {
        std::vector<std::pair<std::string, V>> kept;
        kept.reserve(entries_.size());
        for (auto& entry : entries_)
            if (keep(entry.first, entry.second)) kept.push_back(std::move(entry));
        if (kept.size() == entries_.size()) {
            entries_ = std::move(kept);
            return;
        }
        entries_ = std::move(kept);
        Reindex();
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        ids.reserve(entries_.size());
        for (const auto& entry : entries_) ids.push_back(entry.first);
        return ids;
    }
    const std::vector<std::pair<std::string, V>>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
    std::vector<std::pair<std::string, V>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

using RequestMap = FriendMap<Request>;
using WindowMap = FriendMap<System::DateTime>;

struct GiftRecord {
    enum class SaveTag : int32_t {
        ClaimedRequests = 0,
        Requests = 1,
        Gifts = 2,
        OutgoingRequests = 3,
        OutgoingGifts = 4,
        SendInviteIds = 5,
    };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::ClaimedRequests, std::string_view("ClaimedRequests")},
                          std::pair{T::Requests, std::string_view("Requests")},
                          std::pair{T::Gifts, std::string_view("Gifts")},
                          std::pair{T::OutgoingRequests, std::string_view("OutgoingRequests")},
                          std::pair{T::OutgoingGifts, std::string_view("OutgoingGifts")},
                          std::pair{T::SendInviteIds, std::string_view("SendInviteIds")}};
    }

    RequestMap requests;  // pending asks received, one per sender
    RequestMap gifts;     // pending gifts received, one per sender
    WindowMap outgoingRequests;  // when the player may next ask that friend (UTC)
    WindowMap outgoingGifts;     // when the player may next gift that friend (UTC)
    std::vector<std::string> sentInviteIds;
    std::vector<std::string> claimedRequestIds;

    Core::SaveValuePtr Save(Core::SaveDocument& document) const;
    // Starts from an empty record; a value that is not a SaveObject leaves it empty, an absent tag its
    // collection, an unreadable entry is skipped with a warning.
    void Load(const Core::SaveValuePtr& saveValue, Core::SaveDocument& document);
};

// The request of one item of an incoming-requests list: none for an item that is not an object, carries
// no data (invitations) or whose data, every double quote removed, names no kind. Missing texts read as
// empty; a "created_time" that does not read as a date counts as now, with a warning.
std::optional<Request> IncomingRequest(const nlohmann::json& item);

// The request's JSON text (keys in field order, the kind as its number).
std::string RequestToJson(const Request& request);
// The request of a JSON text; none when the text is not a JSON object or the kind is not a number of
// the enumeration. Missing texts read as empty.
std::optional<Request> RequestFromJson(std::string_view text);

}  // namespace HVFramework::Services::SocialNetworking::Facebook
