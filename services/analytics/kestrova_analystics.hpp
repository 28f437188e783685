#pragma once
// The game's analytics vocabulary, as far as purchases go: store purchases and instant deliveries, the
// currency movements they cause, and the real-money purchase funnel. Each operation builds its event and
// logs it through the analytics manager (nothing when there is none); none changes game state or
// reports failure. Counters that outlive the run are platform preferences.
#include <cstdint>
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"
#include "game/state/store_types/buyable.hpp"
#include "platform/purchases/purchase_service.hpp"

class LevelData;

class KestrovaAnalystics {
public:
    KestrovaAnalystics() = delete;
    using Parameters = HVFramework::Services::Analystics::AnalysticParameters;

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
    // "IAP_02_Failed" with "Reason" = the name of the service's failure reason.
    static void PurchaseIapFailed(const std::string& productId, const std::string& reason);
    // "IAP_02_Succeed" with the running purchase totals (kept as preferences "TotalIaps", "TotalMoneys").
    static void PurchaseIapSucceed(const Platform::PurchaseProduct& product);

private:
    static void Log(const std::string& eventName, const Parameters& parameters, bool oneTime = false);
    static void AddPurchaseContext(Parameters& parameters, const std::string& productId);
};
