#pragma once
// The game's analytics vocabulary, as far as missions and purchases go: a mission's start, win and loss,
// store purchases and instant deliveries, the currency movements they cause, and the real-money purchase
// funnel. Each operation builds its event and logs it through the analytics manager (nothing when there
// is none); none changes game state or reports failure. Counters that outlive the run are platform
// preferences.
#include <cstdint>
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/state/store_types/buyable.hpp"
#include "platform/purchases/purchase_service.hpp"

class LevelData;
class LongItemData;

class KestrovaAnalystics {
public:
    KestrovaAnalystics() = delete;
    using Parameters = HVFramework::Services::Analystics::AnalysticParameters;

    // A mission's start and loss are logged only for levels that belong to a region; an empty fail
    // message is sent as "None". Events "StartLevel_", "WonLevel_", "LoseLevel_" + the region and type.
    static void StartLevel(LevelData& level);
    static void WinLevel(LevelData& level);
    static void LoseLevel(LevelData& level, const std::string& failMessage);
    // Makes the weapon the current offer, with the money it needs now, and forgets earlier decline
    // attempts; counts "OffersViewed" and logs "OfferPrint" with the level fields and the offer details.
    static void LogOfferPrint(WeaponDatas::WeaponData& offer, Mission::ILevelAnalytics::WeaponOfferSource source);
    // "Unlinked" without a region; the region's number and the repetition prefix of the level's number
    // for a repetition level; else the region's number and the first letter of the level type ("3_N").
    static std::string GetRegionAndType(const LevelData& level);
    // Three digits of the wins for repetition, time-event, tournament and daily levels, of the level's
    // number otherwise.
    static std::string GetLevelNumber(const LevelData& level);
    // "OutOfEnergy" with the level fields and "SessionTim" (the session's length in seconds): starting the
    // hub's selected level spent the last energy.
    static void OutOfEnergy();
    // Puts the vocabulary behind the mission runtime's and the hub's analytics faces for this run.
    static void Install();

    // -1 "Neg", 0 "R", 1 "M", larger numbers as text.
    static std::string GetRepetitionPrefix(int32_t number);
    // "<region>_<kind>_<NNN>"; "None" for no level, "Unliked" for a level without a region.
    static std::string GetLevelDesc(const LevelData* level);
    // "<region>_N<NNN>S000R<NNN>M<NNN>_<NNN>-000-000-000" of the player's top region; "None" without one.
    static std::string TopLevelDesc();
    // "<weapon object name>_<statistics level, 3 digits>_<each part's level, in table order>" of the
    // selected weapon; "None_00" without one.
    static std::string SelectedWeaponText();
    // "LevelDesc" and "TopLevelDesc" for the level (the hub's selected level for the current one).
    static void AddLevelDesc(Parameters& parameters, const LevelData* level);
    static void AddCurrentLevelDesc(Parameters& parameters);
    // Values below `initialValue` unchanged; else the largest initialValue x ratio^k not above the value.
    static int64_t GetBucket(int64_t value, int64_t initialValue, double ratio);

    // "<currencyType>CurrencyVar" with the level fields, "Kind", "Delta", "BalanceAfter" and, with an item,
    // its "Discount" (weapons), "ItemBought" and "Energy".
    static void CurrencyVariation(const std::string& currencyType, const std::string& kind, int64_t variation,
                                  int64_t newTotalCurrency, const Store::IBuyable* storeItem);
    // "BuyItem" after a purchase paid in soft or hard currency or free, with its currency variation first.
    static void LogItemPurchased(const Store::IBuyable& storeItem, Store::Currency currency);
    // "RewardItem" for an item a reward grants, reported like a hard-currency purchase of it (its currency
    // variation carrying minus its hard price).
    static void LogItemRewarded(const Store::IBuyable& storeItem);
    // "BuyItem" of kind "InstantDelivery" after a pending delivery was paid off.
    static void LogInstantDeliveryPurchased(const Store::IBuyable& storeItem, int32_t hardCurrencyCost);

    // "IAP_01_Buy": a real-money purchase was handed to the payment service.
    static void PurchaseIapStart(const std::string& productId);
    // "PressedStartMissionFromRecommended", no parameters: a start pressed while an upgrade is recommended.
    static void PressedStartMissionFromRecommended();
    // The offer the player is looking at (its weapon's name; empty for none), which a decline reports; a
    // name set here has no weapon, so its details carry no price.
    static void SetCurrentOffer(const std::string& offerName);
    static const std::string& CurrentOffer();
    // "OfferDeclined" with the level fields, "MoreInfo" and the offer details when an offer is current,
    // which it then forgets (the attempts and the money needed stay until the next showing); nothing
    // without one.
    static void DeclineOffer(bool moreInfo);
    // "OfferAccepted", the same way.
    static void AcceptOffer(bool moreInfo);
    // Counts one attempt to decline the current offer (kept until the next showing), also without one.
    static void DeclineOfferAttempt();
    static int32_t DeclineOfferAttempts();
    // "IAP_02_Failed" with "Reason" = the name of the service's failure reason.
    static void PurchaseIapFailed(const std::string& productId, const std::string& reason);
    // The one-time event "ABTest_<testName>_<group>", without parameters; nothing for group -1.
    static void SetABTestGroup(const std::string& testName, int32_t group);
    // "IAP_02_Succeed" with the running purchase totals (kept as preferences "TotalIaps", "TotalMoneys").
    static void PurchaseIapSucceed(const Platform::PurchaseProduct& product);

    // The video bonus popup: "VideoBonus" when shown, "VideoBonusDecline" when closed, "VideoBonusAccept"
    // when its video starts, each with "Item" (the gift item's raw title key) and "Amount". Without a
    // gift item there is no gift to report, so nothing is logged.
    static void VideoBonusShow(const LongItemData* giftItem, int32_t amount);
    static void VideoBonusDecline(const LongItemData* giftItem, int32_t amount);
    static void VideoBonusAccept(const LongItemData* giftItem, int32_t amount);

private:
    static void LogOfferAnswer(const std::string& eventName, bool moreInfo);
    static void LogVideoBonus(const char* eventName, const LongItemData* giftItem, int32_t amount);
    // The item event shared by "BuyItem" and "RewardItem": the currency variation, the extra steps, then
    // the event.
    static void LogItemReveived(const Store::IBuyable& storeItem, Store::Currency currency, const std::string& eventName);
    // "Weapon", "Discount", "OfferSource", "TotalMoneyNeeded", "TotalDeclines", "OffersViewed",
    // "LevelStatus" (while a mission runs), "ConsecutiveLosses", then "TotalOfferCost", "OfferType" and
    // "OfferDelta" for a priced weapon; nothing without a current offer.
    static void AddOfferDetails(Parameters& parameters);
    static void Log(const std::string& eventName, const Parameters& parameters, bool oneTime = false);
    static void AddPurchaseContext(Parameters& parameters, const std::string& productId);
};
