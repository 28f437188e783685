/*
 * Trades asks and gifts with friends as app requests, and pays out for invited friends who joined.
 * Refresh fetches the player's incoming requests, TakeRequests sorts them into pending asks and
 * pending gifts keyed by sender, and the claim methods take them out again. Outgoing traffic goes
 * through Send, which opens a waiting window for the friend that the availability checks and quota
 * counts read. Windows, claimed ids and invited ids live in the saved record. Answers arrive
 * through callbacks that hold a reference to the manager and do nothing once it is gone.
 */
#include "services/facebook/facebook_gifts_manager.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/services/http/http_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/facebook_replies.hpp"
#include "services/facebook/social_networking_analystic.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {
namespace {

using Analystic = SocialNetworkingAnalystic;
using System::DateTime;

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += ", ";
        joined += text;
    }
    return joined;
}

// MinValue stands for a friend without a window; it lies before any current time, so a comparison
// with now reads as already over.
DateTime WindowEnd(const WindowMap& windows, const std::string& facebookId) {
    const DateTime* end = windows.Find(facebookId);
    return end ? *end : DateTime::MinValue();
}

// An entry survives only while its end is strictly later than now. With a 24 hour interval, a
// request sent at 10:00 UTC is dropped from 10:00 UTC the next day on.
void DropEnded(WindowMap& windows) {
    const DateTime now = Core::AppDateTime::UtcNow();
    windows.KeepIf([&](const std::string&, const DateTime& end) { return end > now; });
}

}  // namespace

// ---- lifecycle ----

void FacebookGiftsManager::Start() {
    Subscribe();
    Refresh();
}

// A countdown at zero or below is idle, so Refresh runs once when it expires and not on every
// following frame. TakeRequests starts it again after an answer arrives.
void FacebookGiftsManager::Update() {
    if (_refreshInterval <= 0.0f) return;
    _refreshInterval -= Engine::Time::deltaTime();
    if (_refreshInterval <= 0.0f) Refresh();
}

void FacebookGiftsManager::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

// Ends the session subscription and drops the listeners of both events, so nothing is called
// through this manager after its destruction.
void FacebookGiftsManager::OnDestroy() {
    Core::Manager<FacebookGiftsManager>::OnDestroy();
    _sessionChanged = {};
    RequestsUpdated.Clear();
    DataSaveRequest.Clear();
}

// The flag is kept apart from the pointer so that a null given here counts as a choice: Facebook()
// then returns null and does not fall back to a component or the global instance.
void FacebookGiftsManager::SetFacebook(FacebookManager* facebook) {
    _facebook.Reset(facebook);
    _facebookGiven = true;
    Subscribe();
}

// Looks in order at the manager set by SetFacebook, a component on the same game object, and the
// global instance. The result can be null, so callers check it.
FacebookManager* FacebookGiftsManager::Facebook() const {
    if (_facebookGiven) return _facebook.get();
    if (FacebookManager* own = gameObject()->GetComponent<FacebookManager>()) return own;
    return FacebookManager::Instance();
}

// Runs from Start and again from SetFacebook. The old subscription is released first, even when no
// manager is found, so a replaced one no longer triggers refreshes here.
void FacebookGiftsManager::Subscribe() {
    _sessionChanged = {};
    FacebookManager* facebook = Facebook();
    if (!facebook) return;
    Engine::Ref<FacebookGiftsManager> self(this);
    _sessionChanged = facebook->SessionStateChanged.Subscribe([self] {
        if (FacebookGiftsManager* manager = self.get()) manager->Refresh();
    });
}

// ---- quotas ----

int32_t FacebookGiftsManager::DailyGifts() const {
    // The settings record's default of -1 falls through to the manager's own field, while a
    // configured 5 would be used as it is. The two quotas below follow the same rule.
    const int32_t value = Current().DailyGifts;
    return value > 0 ? value : _dailyGifts;
}

int32_t FacebookGiftsManager::DailyRequest() const {
    const int32_t value = Current().DailyRequest;
    return value > 0 ? value : _dailyRequest;
}

int32_t FacebookGiftsManager::ReferralGift() const {
    const int32_t value = Current().ReferralGift;
    return value > 0 ? value : _referralGift;
}

// Ended windows are removed before counting, so the size is the number of friends still waiting.
// This is why a count changes the record and cannot be const.
int32_t FacebookGiftsManager::RequestSentCount() {
    ClearPastRequests();
    return static_cast<int32_t>(_record.outgoingRequests.Size());
}

int32_t FacebookGiftsManager::GiftSendCount() {
    ClearPastRequests();
    return static_cast<int32_t>(_record.outgoingGifts.Size());
}

// Needs both room in the quota and no entry for this friend. Asks and gifts have separate maps, so
// asking a friend does not block sending that friend a gift.
bool FacebookGiftsManager::IsAvailableRequest(const std::string& facebookId) {
    return AvailableRequestsCount() > 0 && !_record.outgoingRequests.Find(facebookId);
}

bool FacebookGiftsManager::IsAvailableGift(const std::string& facebookId) {
    return AvailablesGiftCount() > 0 && !_record.outgoingGifts.Find(facebookId);
}

// Reports only the friend's own window and leaves ended ones in place, so the time may already be
// past. The quota is not considered, and can still refuse a request after this time.
DateTime FacebookGiftsManager::NextAvailableRequest(const std::string& facebookId) const {
    return WindowEnd(_record.outgoingRequests, facebookId);
}

DateTime FacebookGiftsManager::NextAvailableGift(const std::string& facebookId) const {
    return WindowEnd(_record.outgoingGifts, facebookId);
}

void FacebookGiftsManager::ClearPastRequests() {
    DropEnded(_record.outgoingRequests);
    DropEnded(_record.outgoingGifts);
}

// ---- claims ----

void FacebookGiftsManager::ClaimRequest(const std::string& facebookId) {
    const Request* request = _requests.Find(facebookId);
    if (!request || request->Id.empty()) return;
    // Copied because erasing the map entry below destroys the request that the pointer refers to.
    const std::string id = request->Id;
    // Recorded before the deletion is asked for: if the service still lists the request at the
    // next refresh, TakeRequests recognises the id, skips it and asks for the deletion again.
    _record.claimedRequestIds.push_back(id);
    DeleteAtService(id);
    _requests.Erase(facebookId);
    DataSaveRequest.Invoke();
}

std::optional<Gift> FacebookGiftsManager::ClaimGift(const std::string& facebookId) {
    const Request* request = _gifts.Find(facebookId);
    if (!request) return std::nullopt;
    // Id and kind are both copied out, since the entry is gone before the gift is built.
    const std::string id = request->Id;
    const RequestType kind = request->requesType;
    _record.claimedRequestIds.push_back(id);
    DeleteAtService(id);
    _gifts.Erase(facebookId);
    // The amount comes from the receiver's current settings, not from the request. With the
    // built-in record, diamonds give 2, energy 1 and coins 100.
    const Config config = Current();
    Gift gift;
    switch (kind) {
        case RequestType::SentDiamonds: gift = Gift(GiftType::HardCurrency, config.HardCurrencyGiftCount); break;
        case RequestType::SentEnergy: gift = Gift(GiftType::Energy, config.EnergyGiftCount); break;
        case RequestType::SentCoins: gift = Gift(GiftType::SoftCurrency, config.SoftCurrencyGiftCount); break;
        default: break;
    }
    RequestsUpdated.Invoke();
    return gift;
}

// Fixed numbers, equal to the built-in settings, with an ask and its matching gift sharing one
// value. ClaimGift does not use them.
int32_t FacebookGiftsManager::GetCountOfType(RequestType requestType) {
    switch (requestType) {
        case RequestType::AskForDiamonds:
        case RequestType::SentDiamonds: return 2;
        case RequestType::AskForEnergy:
        case RequestType::SentEnergy: return 1;
        case RequestType::AskForCoins:
        case RequestType::SentCoins: return 100;
    }
    return 0;
}

// ---- sending ----

void FacebookGiftsManager::RequestDiamonds(const std::string& id, Succeeded s) { RequestGift(id, "Please give me diamonds", RequestType::AskForDiamonds, std::move(s)); }
void FacebookGiftsManager::RequestEnergy(const std::string& id, Succeeded s) { RequestGift(id, "Please give me energy", RequestType::AskForEnergy, std::move(s)); }
void FacebookGiftsManager::RequestCoins(const std::string& id, Succeeded s) { RequestGift(id, "Please give me coins", RequestType::AskForCoins, std::move(s)); }
void FacebookGiftsManager::SendDiamonds(const std::string& id, Succeeded s) { SendGift(id, RequestType::SentDiamonds, "Here are 2 diamonds", std::move(s)); }
void FacebookGiftsManager::SendEnergy(const std::string& id, Succeeded s) { SendGift(id, RequestType::SentEnergy, "Here is an energy", std::move(s)); }
void FacebookGiftsManager::SendCoins(const std::string& id, Succeeded s) { SendGift(id, RequestType::SentCoins, "Here are 100 coins", std::move(s)); }

// Refuses silently when the friend is not available: nothing is sent and the callback is not
// called. The analytics event precedes the send, so it counts attempts, including those that fail
// later.
void FacebookGiftsManager::RequestGift(const std::string& facebookId, const std::string& message, RequestType requestType,
                                       Succeeded succeeded) {
    if (!IsAvailableRequest(facebookId)) return;
    Analystic::SocialRequestedGift(facebookId, std::string(RequestTypeName(requestType)));
    Send(facebookId, requestType, message, std::move(succeeded));
}

void FacebookGiftsManager::SendGift(const std::string& facebookId, RequestType requestType, const std::string& messsage,
                                    Succeeded succeeded) {
    if (!IsAvailableGift(facebookId)) return;
    Analystic::SocialSentGift(facebookId, std::string(RequestTypeName(requestType)));
    Send(facebookId, requestType, messsage, std::move(succeeded));
}

// One app request to one friend; the friend's window starts at once and goes again when the send fails.
// A gift also answers the friend's pending ask, which a failed send does not bring back.
void FacebookGiftsManager::Send(const std::string& facebookId, RequestType requestType, const std::string& message,
                                Succeeded succeeded) {
    const bool ask = IsAskKind(requestType);
    FacebookManager* facebook = Facebook();
    WindowMap& windows = ask ? _record.outgoingRequests : _record.outgoingGifts;
    // Set before the send so that a second call made while the answer is pending finds the window
    // and is refused.
    windows.Set(facebookId, Core::AppDateTime::UtcNow() + System::TimeSpan::FromHours(Current().RequestIntervalHours));
    // Comes after the window is set, so the save request that a successful claim raises already
    // finds the window in the record. Without a pending ask this does nothing.
    if (!ask) ClaimRequest(facebookId);

    Engine::Ref<FacebookGiftsManager> self(this);
    // Shared by the missing-manager case and the service's answer, so both failures undo the
    // window alike. It picks the map again through the manager instead of capturing the reference
    // above, which would dangle if the manager were destroyed first. A failure does not reach the
    // succeeded callback.
    auto result = [self, facebookId, ask, succeeded = std::move(succeeded)](bool ok) {
        FacebookGiftsManager* manager = self.get();
        if (!manager) return;
        if (!ok) {
            (ask ? manager->_record.outgoingRequests : manager->_record.outgoingGifts).Erase(facebookId);
            manager->RequestsUpdated.Invoke();
            return;
        }
        if (succeeded) succeeded();
        // Looked up again because the manager in use may have changed before the answer came.
        FacebookManager* session = manager->Facebook();
        const std::string from = session ? session->LocalUserName() : std::string();
        if (Http::HttpManager* http = Http::HttpManager::Instance()) {
            http->SendGiftNotification(facebookId, from, ask ? "Request" : "Gift", nullptr);
        } else {
            Engine::Debug::LogWarning("FacebookGiftsManager: no HTTP manager; the notice to " + facebookId + " is not sent");
        }
    };
    if (!facebook) {
        result(false);
        return;
    }
    facebook->SendResource(facebookId, ask ? "Help me!" : "A gift", message, nlohmann::json(std::string(RequestTypeName(requestType))),
                           std::move(result));
}

void FacebookGiftsManager::DeleteAtService(const std::string& requestId) {
    if (FacebookManager* facebook = Facebook()) facebook->Delete(requestId);
}

// ---- invites and referrals ----

void FacebookGiftsManager::InviteFriends(std::function<void(bool)> actionResult) {
    FacebookManager* facebook = Facebook();
    if (!facebook) {
        if (actionResult) actionResult(false);
        return;
    }
    Engine::Ref<FacebookGiftsManager> self(this);
    facebook->InviteFriends(_record.sentInviteIds, [self, actionResult](const std::vector<std::string>& invited) {
        FacebookGiftsManager* manager = self.get();
        if (!manager) return;
        Engine::Debug::Log("Inivited friend ids:" + Joined(invited));
        // Merges without duplicates: with A and B recorded, an answer of B and C leaves A, B and
        // C.
        std::vector<std::string>& all = manager->_record.sentInviteIds;
        for (const std::string& id : invited)
            if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
        Engine::Debug::Log("All friend invited ids:" + Joined(all));
        if (!invited.empty()) manager->DataSaveRequest.Invoke();
        // Success means that the answer named at least one friend, even if that friend was already
        // recorded.
        if (actionResult) actionResult(!invited.empty());
    });
}

std::vector<std::string> FacebookGiftsManager::ReferralsJoined() const {
    std::vector<std::string> joined;
    FacebookManager* facebook = Facebook();
    if (!facebook) return joined;
    for (const std::string& id : _record.sentInviteIds)
        if (facebook->GetFriend(id)) joined.push_back(id);
    return joined;
}

// Pays per id: at 5 per referral, three ids give 15.
int32_t FacebookGiftsManager::GiftForReferall(const std::vector<std::string>& referralIds) const {
    return ReferralGift() * static_cast<int32_t>(referralIds.size());
}

// Removing the ids keeps ReferralsJoined from offering them again. The amount follows the length
// of the given list, so it expects ids taken from ReferralsJoined.
Gift FacebookGiftsManager::CollectGiftForReferrals(const std::vector<std::string>& referralIds) {
    std::vector<std::string>& all = _record.sentInviteIds;
    for (const std::string& id : referralIds) all.erase(std::remove(all.begin(), all.end(), id), all.end());
    return Gift(GiftType::HardCurrency, GiftForReferall(referralIds));
}

// ---- refresh ----

void FacebookGiftsManager::Refresh() {
    FacebookManager* facebook = Facebook();
    if (!facebook || !facebook->IsLoggedIn()) return;
    Engine::Ref<FacebookGiftsManager> self(this);
    facebook->GetRequest([self](const nlohmann::json& data) {
        if (FacebookGiftsManager* manager = self.get()) manager->TakeRequests(data);
    });
}

// An answer that is not an array changes nothing, and the countdown is not restarted either.
void FacebookGiftsManager::TakeRequests(const nlohmann::json& data) {
    if (!data.is_array()) return;
    const std::unordered_set<std::string> claimed(_record.claimedRequestIds.begin(), _record.claimedRequestIds.end());
    std::vector<std::string> ids;
    ids.reserve(data.size());
    for (const nlohmann::json& item : data) {
        if (!item.is_object()) continue;
        // Noted before the item is parsed, so an unreadable request still counts as listed and its
        // claimed id is not forgotten below.
        ids.push_back(Replies::Text(item, "id"));
        std::optional<Request> read = IncomingRequest(item);
        if (!read) continue;
        Request& request = *read;
        if (claimed.count(request.Id)) continue;
        RequestMap& map = request.IsAskfor() ? _requests : _gifts;
        if (map.Find(request.fromId)) {
            DeleteAtService(request.Id);
        } else {
            // Copied first, because moving the request in the same call could empty the sender's
            // id before it is used as the key.
            std::string sender = request.fromId;
            map.Set(std::move(sender), std::move(request));
        }
    }

    // Claimed ids that the service no longer lists are forgotten, which keeps the saved list
    // short; the rest are deleted again. With 7 and 8 claimed and 8 and 9 listed, 7 is dropped and
    // 8 is retried.
    const std::unordered_set<std::string> listed(ids.begin(), ids.end());
    std::vector<std::string>& kept = _record.claimedRequestIds;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const std::string& id) { return !listed.count(id); }), kept.end());
    for (const std::string& id : kept) DeleteAtService(id);

    Engine::Debug::Log("Request:" + Joined(_requests.Ids()));
    Engine::Debug::Log("Gifts: " + Joined(_gifts.Ids()));
    Engine::Debug::Log("Ids: " + Joined(ids));

    RequestsUpdated.Invoke();
    _refreshInterval = RefreshSeconds;
    DataSaveRequest.Invoke();
}

// ---- record ----

Core::SaveValuePtr FacebookGiftsManager::Save(Core::SaveDocument& document) { return _record.Save(document); }

// Restores only the record; pending asks and gifts are not part of it and come back through
// Refresh.
void FacebookGiftsManager::Load(const Core::SaveValuePtr& saveValue, Core::SaveDocument& document) {
    _record.Load(saveValue, document);
}

void RegisterFacebookGiftsTypes() {
    Engine::RegisterType<FacebookGiftsManager>("HVFramework.Services.SocialNetworking.Facebook.FacebookGiftsManager");
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook
