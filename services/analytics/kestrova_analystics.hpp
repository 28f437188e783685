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

class KestrovaAnalystics {
public:
    KestrovaAnalystics() = delete;
    using Parameters = HVFramework::Services::Analystics::AnalysticParameters;

    // A mission's start and loss are logged only for levels that belong to a region; an empty fail
    // message is sent as "None". Events "StartLevel_", "WonLevel_", "LoseLevel_" + the region and type.
    static void StartLevel(LevelData& level);
    static void WinLevel(LevelData& level);
    static void LoseLevel(LevelData& level, const std::string& failMessage);
    // Makes the weapon the current offer (by its name) and forgets earlier decline attempts; logs nothing
    // yet.
    static void LogOfferPrint(WeaponDatas::WeaponData& offer, Mission::ILevelAnalytics::WeaponOfferSource source);
    // "Unlinked" without a region; the region's number and the repetition prefix of the level's number
    // for a repetition level; else the region's number and the first letter of the level type ("3_N").
    static std::string GetRegionAndType(const LevelData& level);
    // Three digits of the wins for repetition, time-event, tournament and daily levels, of the level's
    // number otherwise.
    static std::string GetLevelNumber(const LevelData& level);
    // Puts the vocabulary behind the mission runtime's analytics face for this run.
    static void Install();

    // -1 "Neg", 0 "R", 1 "M", larger numbers as text.
    static std::string GetRepetitionPrefix(int32_t number);
    // "<region>_<kind>_<NNN>"; "None" for no level, "Unliked" for a level without a region.
    static std::string GetLevelDesc(const LevelData* level);
    // "<region>_N<NNN>S000R<NNN>M<NNN>_<NNN>-000-000-000" of the player's top region; "None" without one.
    static std::string TopLevelDesc();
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
    // "BuyItem" of kind "InstantDelivery" after a pending delivery was paid off.
    static void LogInstantDeliveryPurchased(const Store::IBuyable& storeItem, int32_t hardCurrencyCost);

    // "IAP_01_Buy": a real-money purchase was handed to the payment service.
    static void PurchaseIapStart(const std::string& productId);
    // "PressedStartMissionFromRecommended", no parameters: a start pressed while an upgrade is recommended.
    static void PressedStartMissionFromRecommended();
    // The offer the player is looking at (its weapon's name; empty for none), which a decline reports.
    static void SetCurrentOffer(const std::string& offerName);
    static const std::string& CurrentOffer();
    // "OfferDeclined" with the level fields, "MoreInfo" and "Offer" when an offer is current, which it
    // then forgets; nothing without one.
    static void DeclineOffer(bool moreInfo);
    // "OfferAccepted", the same way.
    static void AcceptOffer(bool moreInfo);
    // Counts one attempt to decline the current offer (kept for the run).
    static void DeclineOfferAttempt();
    static int32_t DeclineOfferAttempts();
    // "IAP_02_Failed" with "Reason" = the name of the service's failure reason.
    static void PurchaseIapFailed(const std::string& productId, const std::string& reason);
    // The one-time event "ABTest_<testName>_<group>", without parameters; nothing for group -1.
    static void SetABTestGroup(const std::string& testName, int32_t group);
    // "IAP_02_Succeed" with the running purchase totals (kept as preferences "TotalIaps", "TotalMoneys").
    static void PurchaseIapSucceed(const Platform::PurchaseProduct& product);

private:
    static void LogOfferAnswer(const std::string& eventName, bool moreInfo);
    static void Log(const std::string& eventName, const Parameters& parameters, bool oneTime = false);
    static void AddPurchaseContext(Parameters& parameters, const std::string& productId);
};
