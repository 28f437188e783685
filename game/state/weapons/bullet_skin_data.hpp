#pragma once
// WeaponDatas::BulletSkinData: a cosmetic bullet look, an owned item (0 or 1) sold for hard currency
// only, with an optional discount. Its record is the item's own; discount, expiry and the selection
// and view dates live for the run only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/system/date_time.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/store_types/buyable.hpp"

namespace Engine {
class GameObject;
}

namespace WeaponDatas {

class BulletSkinData : public ItemData, public Store::IBuyable, public Store::IDiscountableBuyable {
public:
    int64_t LongMaxQuantity() const override { return 1; }

    Engine::GameObject* StorePrefab() const;
    Engine::GameObject* KillCamPrefab() const;
    const std::string& KillCamPrefabName() const { return _killcamPrefab; }
    std::vector<Engine::GameObject*> AdditionalPrefabStore() const;
    // Stamps the view time and asks the bundle catalogue for the skin's content.
    bool Request();
    bool IsReady() const;
    bool IsCached() const;
    void WasSelected();
    System::DateTime LastTimeUsed() const { return _lastTimeUsed; }
    System::DateTime LastViewedTime() const { return _lastViewedTime; }

    std::string Name() const override { return LongItemData::Name(); }
    std::string UniqueId() const override { return LongItemData::UniqueId(); }
    std::optional<Store::ProductCatalogItem> IapId() const override { return _storeInfo.IapId(); }
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override { return _storeInfo.AllIapIds(); }
    // Skins never sell for soft currency, whatever the record holds.
    std::optional<int64_t> IntegralSoftCurrencyCost() const override { return std::nullopt; }
    std::optional<int64_t> SoftCurrencyCost() const override { return std::nullopt; }
    bool IsSoftCurrencyPurchaseLocked() const override { return true; }
    std::optional<int32_t> integralHardCurrencyCost() const override { return _storeInfo.HardCurrencyCost(); }
    // After the discount, rounded up to a whole unit.
    std::optional<int32_t> HardCurrencyCost() const override;
    std::chrono::milliseconds DeliveryTime() const override { return _storeInfo.DeliveryTime(); }
    std::optional<int32_t> SkipDeliveryCost() const override { return _storeInfo.SkipDeliveryCost(); }
    float Discount() const override { return _discount.discount; }
    void SetDiscount(float discount) override {
        if (_discount.Set(discount)) BuyApplyChanged();
    }
    System::DateTime DiscountExpireDate() const { return _discount.expireDate; }
    void SetDiscountExpireDate(System::DateTime date) { _discount.expireDate = date; }
    float OverrideShownDiscount() const override { return _overrideDiscountShown; }
    void BuyApply(int quantity) override { AddLongAmount(quantity); }
    bool CanBuyApply(int quantity) const override { return CanAdd(quantity); }

    static void Reflect(auto& t) {
        ItemData::Reflect(t);
        t.Field("_storeInfo", &BulletSkinData::_storeInfo)
            .Field("_overrideDiscountShown", &BulletSkinData::_overrideDiscountShown)
            .Field("_storePrefab", &BulletSkinData::_storePrefab)
            .Field("_additionalPrefabStoreName", &BulletSkinData::_additionalPrefabStoreName)
            .Field("_killcamPrefab", &BulletSkinData::_killcamPrefab);
    }

private:
    Store::BuyableInfo _storeInfo;
    float _overrideDiscountShown = 0;
    std::string _storePrefab;
    std::vector<std::string> _additionalPrefabStoreName;
    std::string _killcamPrefab;
    Store::Discounted _discount;
    System::DateTime _lastTimeUsed;
    System::DateTime _lastViewedTime;
};

// Shared by weapons and skins: v x (1 - discount) in single precision, rounded up to a whole unit;
// saturating at the 32-bit range, NaN gives 0.
std::optional<int32_t> DiscountedValue(std::optional<int32_t> value, float discount);
// v x (1 - discount) in single precision, rounded up to the six-digit grain.
std::optional<int64_t> DiscountedCeilingToSixValue(std::optional<int64_t> value, float discount);
// The templates of the non-empty names, in order (the content sources include bundles).
std::vector<Engine::GameObject*> LoadTemplates(const std::vector<std::string>& names);
Engine::GameObject* LoadTemplate(const std::string& name);

}  // namespace WeaponDatas
