#pragma once
// HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager: the asks and gifts that friends
// who play the game send each other (hard currency, soft currency, energy) as app requests carrying the
// kind in their data field. It keeps the pending asks and gifts received (one of each per sender), the
// per-friend waiting windows of the player's own asks and gifts, the ids of invited users and the ids of
// claimed requests whose deletion has not yet been seen; it refreshes the incoming requests every 180 s
// while a session is open, applies the rolling quotas, claims and deletes requests, tells the gift
// notice function after each successful send and keeps its record in the save tree.
//
// The quotas are kept by the sender only: at most `DailyRequest` friends asked and `DailyGifts` friends
// gifted within the last `RequestIntervalHours` hours. Claimed gifts are handed back as a `Gift`; the
// screens turn them into currency and energy.
//
// Settings record: remote section "FacebookGifts" over the built-in default (the settings asset
// "FacebookGiftsData" when present). Authored fields: "_dailyGifts", "_dailyRequest", "_referralGift"
// (the fall-backs of the quotas and the referral reward when the settings say 0 or less).
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/core/singleton.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "services/facebook/facebook_gifts_data.hpp"
#include "services/facebook/gift.hpp"
#include "services/facebook/gift_record.hpp"
#include "services/facebook/request.hpp"
#include "services/facebook/request_type.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

class FacebookManager;

class FacebookGiftsManager : public Core::Manager<FacebookGiftsManager>, public Hub::IGiftsManager {
public:
    static constexpr const char* RemoteSettingKey = "FacebookGifts";
    static constexpr float RefreshSeconds = 180.0f;

    using Config = FacebookGiftsConfig;
    // The remote section over the default record (the asset's record, else the built-in one).
    static Config Current() { return FacebookGiftsConfig::Current(); }

    static void Reflect(auto& t) {
        t.Field("_dailyGifts", &FacebookGiftsManager::_dailyGifts)
            .Field("_dailyRequest", &FacebookGiftsManager::_dailyRequest)
            .Field("_referralGift", &FacebookGiftsManager::_referralGift);
    }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The session this manager works through: the one on its own object, else the process's instance,
    // unless given (several game instances in one process).
    void SetFacebook(FacebookManager* facebook);
    FacebookManager* Facebook() const;

    // ---- quotas ----
    bool IsEnabled() const { return Current().Enabled; }
    int32_t DailyGifts() const;
    int32_t DailyRequest() const;
    int32_t ReferralGift() const;
    int32_t RequestSentCount();
    int32_t GiftSendCount();
    int32_t AvailableRequestsCount() { return DailyRequest() - RequestSentCount(); }
    int32_t AvailablesGiftCount() { return DailyGifts() - GiftSendCount(); }
    bool IsAvailableRequest(const std::string& facebookId);
    bool IsAvailableGift(const std::string& facebookId);
    // The stored end of the friend's waiting window; the minimum date-time without one.
    System::DateTime NextAvailableRequest(const std::string& facebookId) const;
    System::DateTime NextAvailableGift(const std::string& facebookId) const;
    // Drops the windows whose end is not later than now.
    void ClearPastRequests();

    // ---- pending asks and gifts ----
    std::vector<Request> Requests() const { return _requests.Values(); }
    std::vector<Request> Gifts() const { return _gifts.Values(); }
    int32_t RequestCount() const { return static_cast<int32_t>(_requests.Size()); }
    int32_t GiftCount() const { return static_cast<int32_t>(_gifts.Size()); }
    int32_t TotalRequestCount() const { return RequestCount() + GiftCount(); }
    bool IsRequestAvailable(const std::string& facebookId) const { return _requests.Find(facebookId) != nullptr; }
    bool IsGiftAvailable(const std::string& facebookId) const { return _gifts.Find(facebookId) != nullptr; }
    void ClaimRequest(const std::string& facebookId);
    std::optional<Gift> ClaimGift(const std::string& facebookId);
    // The amount shown for a kind: 2 diamonds, 1 energy, 100 coins (fixed), 0 otherwise.
    static int32_t GetCountOfType(RequestType requestType);

    // ---- asks and gifts sent ----
    using Succeeded = std::function<void()>;
    void RequestDiamonds(const std::string& facebookId, Succeeded succeeded = {});
    void RequestEnergy(const std::string& facebookId, Succeeded succeeded = {});
    void RequestCoins(const std::string& facebookId, Succeeded succeeded = {});
    void RequestGift(const std::string& facebookId, const std::string& message, RequestType requestType, Succeeded succeeded = {});
    void SendDiamonds(const std::string& facebookId, Succeeded succeeded = {});
    void SendEnergy(const std::string& facebookId, Succeeded succeeded = {});
    void SendCoins(const std::string& facebookId, Succeeded succeeded = {});
    void SendGift(const std::string& facebookId, RequestType requestType, const std::string& messsage, Succeeded succeeded = {});

    // ---- invites and referrals ----
    void InviteFriends(std::function<void(bool)> actionResult);
    const std::vector<std::string>& SentInviteIds() const { return _record.sentInviteIds; }
    std::vector<std::string> ReferralsJoined() const;
    int32_t GiftForReferall(const std::vector<std::string>& referralIds) const;
    Gift CollectGiftForReferrals(const std::vector<std::string>& referralIds);

    // ---- refresh and record ----
    void Refresh();
    // Takes one "data" list of incoming requests in (what a refresh does with the reply).
    void TakeRequests(const nlohmann::json& data);
    float RefreshInterval() const { return _refreshInterval; }
    const std::vector<std::string>& ClaimedRequestIds() const { return _record.claimedRequestIds; }
    void SaveData() { DataSaveRequest.Invoke(); }
    Core::SaveValuePtr Save(Core::SaveDocument& document) override;
    void Load(const Core::SaveValuePtr& saveValue, Core::SaveDocument& document) override;

    // Incoming asks or gifts, or the outgoing quota state, changed.
    Engine::Event<> RequestsUpdated;

private:
    void Send(const std::string& facebookId, RequestType requestType, const std::string& message, Succeeded succeeded);
    void DeleteAtService(const std::string& requestId);
    void Subscribe();

    int32_t _dailyGifts = 5;
    int32_t _dailyRequest = 5;
    int32_t _referralGift = 5;
    float _refreshInterval = 0.0f;
    GiftRecord _record;
    RequestMap& _requests = _record.requests;
    RequestMap& _gifts = _record.gifts;
    Engine::Ref<FacebookManager> _facebook;
    bool _facebookGiven = false;
    Engine::Connection _sessionChanged;
};

void RegisterFacebookGiftsTypes();

}  // namespace HVFramework::Services::SocialNetworking::Facebook
