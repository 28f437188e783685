#pragma once
// The weapon sale's settings, the remote-configuration section "WeaponSale", and its remote promotions.
// The offer holder's authored record (`Offers::WeaponSaleConfig`) is the built-in default of the section.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.hpp"
#include "framework/system/date_time.hpp"

class ItemData;
namespace WeaponDatas {
class WeaponData;
}

namespace Store::Offer {

// One weapon of a promotion at a whole-percent discount; the weapon is looked up by unique id once.
struct WeaponSalePromotionItem {
    std::string ItemId;
    int32_t Discount = 0;

    ::ItemData* ItemData() const;
    WeaponDatas::WeaponData* WeaponData() const;

private:
    mutable Engine::Ref<::ItemData> _itemData;
};

struct WeaponSalePromotion {
    std::string PromotionId;
    std::string PromotionTitle;
    std::string PromotionDescription;
    // Date text; empty means the promotion never ends.
    std::string ExpiresAt;
    std::vector<WeaponSalePromotionItem> Items;

    bool HasExpireDate() const { return !ExpiresAt.empty(); }
    // Local time; the largest date without a text, now + 100000 hours for a text that cannot be read.
    System::DateTime ExpiresAtTime() const;
    bool IsExpired() const;
    System::TimeSpan TimeLeft() const;
    // The largest item discount (0 without items).
    int32_t MaxDiscount() const;
    bool HasAvailableWeapons() const;
};

struct WeaponSaleConfig {
    static constexpr const char* RemoteKey = "WeaponSale";

    bool Enabled = true;
    std::vector<int32_t> Discounts{10, 15, 20, 25, 30};
    // Category value names ("Shotgun") and weapon unique ids never put on sale.
    std::vector<std::string> Ignored;
    // Carried in the record; nothing reads them.
    std::vector<float> DeltaRequirements{0.1f, 0.15f, 0.2f};
    std::vector<int32_t> DeltaOrder{0, 2, 1};
    bool OnlyBetterWeapons = true;
    int32_t LastItemIgnoreCount = 2;
    // Frontier level number from which the menus build a sale when there is none.
    int32_t StartAtLevel = 4;
    // Age of a sale after which a new session rebuilds it; also the lifetime of its cards.
    float MinutesToReset = 360.0f;
    float SessionThresholdMinutes = 10.0f;
    // Share of the carded weapons that goes on sale, and the most cards of one sale.
    float WeaponSalesPrecent = 0.3f;
    int32_t MaxSales = 5;
    // Most cards per category, at category number - 1 (KestrovaRifle, AssaultRifle, Shotgun, Pistol).
    std::vector<int32_t> MaxSalesPerCategory{2, 2, 1, 1};
    std::vector<int32_t> MaxSelectPerCategoty{2, 2, 1, 1};
    float PrevSalesBias = 0.3f;
    bool OverrideSalesEnabled = false;
    int32_t OverrideTier = 9;
    int32_t OverrideDiscount = 50;
    std::vector<WeaponSalePromotion> CustomPromotion;

    static const WeaponSaleConfig& Default() {
        static const WeaponSaleConfig value;
        return value;
    }
};

// The item cache is run-time state, neither read nor written.
inline void to_json(nlohmann::json& j, const WeaponSalePromotionItem& item) {
    j = nlohmann::json{{"ItemId", item.ItemId}, {"Discount", item.Discount}};
}
inline void from_json(const nlohmann::json& j, WeaponSalePromotionItem& item) {
    item = WeaponSalePromotionItem{};
    item.ItemId = j.value("ItemId", std::string());
    item.Discount = j.value("Discount", 0);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WeaponSalePromotion, PromotionId, PromotionTitle, PromotionDescription,
                                                ExpiresAt, Items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WeaponSaleConfig, Enabled, Discounts, Ignored, DeltaRequirements,
                                                DeltaOrder, OnlyBetterWeapons, LastItemIgnoreCount, StartAtLevel,
                                                MinutesToReset, SessionThresholdMinutes, WeaponSalesPrecent, MaxSales,
                                                MaxSalesPerCategory, MaxSelectPerCategoty, PrevSalesBias,
                                                OverrideSalesEnabled, OverrideTier, OverrideDiscount, CustomPromotion)

}  // namespace Store::Offer
