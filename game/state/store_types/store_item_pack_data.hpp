#pragma once
// The authored store packs as far as the game state needs them: a pack is a sellable asset with a
// stable unique id and a price record; a time-limited pack keeps how many are left and when the next
// becomes available (its own record); an energy pack refills mission energy. Granting a pack's
// contents is the store's, which completes these kinds; until then BuyApply grants nothing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/store_types/buyable.hpp"

namespace HVFramework::Core {
class SaveDocument;
}

namespace Store {

namespace PriceTest::IAP {
// Makes the product-id choosers of the running price test.
class IapIdChooserFactory {
public:
    virtual ~IapIdChooserFactory() = default;
    // The chooser for one price record; absent when no price test runs.
    virtual std::shared_ptr<const IapIdChooser> CreateChooser() const = 0;
};
}  // namespace PriceTest::IAP

class StoreItemPackData : public Engine::ScriptableObject, public IBuyable {
public:
    // One entry of the pack: an item and how many of it the pack holds.
    struct PackItem {
        Engine::Ref<LongItemData> Item;
        int64_t Amount = 0;
    };
    const std::vector<PackItem>& Items() const { return _items; }

    // Gives the pack's price record the factory's chooser.
    void SetIdChooser(const PriceTest::IAP::IapIdChooserFactory& chooserFactory) {
        _buyableInfo.SetIdChooser(chooserFactory.CreateChooser());
    }
    const BuyableInfo& Buyable() const { return _buyableInfo; }

    std::string Name() const override { return name(); }
    std::string UniqueId() const override { return _uniqueId; }
    std::optional<ProductCatalogItem> IapId() const override { return _buyableInfo.IapId(); }
    // Packs do not offer their price-test variants.
    std::vector<PriceTest::IAP::IAPPricing> AllIapIds() const override { return {}; }
    std::optional<int64_t> SoftCurrencyCost() const override { return _buyableInfo.SoftCurrencyCost(); }
    std::optional<int32_t> HardCurrencyCost() const override { return _buyableInfo.HardCurrencyCost(); }
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override { return _buyableInfo.DeliveryTime(); }
    std::optional<int32_t> SkipDeliveryCost() const override { return _buyableInfo.SkipDeliveryCost(); }
    void BuyApply(int /*quantity*/) override {}
    bool CanBuyApply(int /*quantity*/) const override { return true; }

    static void Reflect(auto& t) {
        t.Field("_uniqueId", &StoreItemPackData::_uniqueId)
            .Field("_buyableInfo", &StoreItemPackData::_buyableInfo)
            .Field("_items", &StoreItemPackData::_items);
    }

protected:
    std::string _uniqueId;
    BuyableInfo _buyableInfo;
    std::vector<PackItem> _items;
};

class TimedStoreItemPackData : public StoreItemPackData {
public:
    int32_t AmountLeft() const { return _amountLeft; }
    void SetAmountLeft(int32_t amount) { _amountLeft = amount; }
    System::DateTime NextAvailableDate() const { return _nextAvailableDate; }
    void SetNextAvailableDate(System::DateTime date) { _nextAvailableDate = date; }

    // {"AmountLeft": number, "NextAvailableDate": date}.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document);
    // Reads the same keys from an object (absent: 0 and the zero date); anything else changes nothing.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document);

    static void Reflect(auto& t) { StoreItemPackData::Reflect(t); }

private:
    int32_t _amountLeft = 0;
    System::DateTime _nextAvailableDate{0, System::DateTimeKind::Utc};
};

class StoreEnergyPackData : public StoreItemPackData {
public:
    static void Reflect(auto& t) { StoreItemPackData::Reflect(t); }
};

// Registers the pack kinds with the engine's type registry.
void RegisterStorePackTypes();

}  // namespace Store

namespace Engine {
// A pack entry, {"Item": "@ItemAsset", "Amount": 1}.
template <>
struct FieldIO<Store::StoreItemPackData::PackItem> {
    using T = Store::StoreItemPackData::PackItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "Item", read.Item, ctx, error) ||
            !AuthoredRecord::Member(j, "Amount", read.Amount, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<LongItemData>>::Copy(target.Item, source.Item, remap);
        target.Amount = source.Amount;
    }
};
}  // namespace Engine
