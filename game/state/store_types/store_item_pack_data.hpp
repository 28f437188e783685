#pragma once
// The authored store packs: a pack is a sellable asset holding entries (an item, how many units one
// opening adds, part levels it sets) and one price record. Opening a pack adds its entries to the
// player's items; the check refuses a pack one of whose entries the item cannot take. An energy pack may
// be free in the first missions; a time-limited pack sells a fixed amount per period and keeps its own
// record (amount left, next available date) inside the profile's.
//
// Events: BuyApplyChanged (of IBuyable) after every opening and whenever an entry's item count or
// part table changes while the asset is enabled.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/save/save_value.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/store_types/buyable.hpp"

namespace HVFramework::Core {
class SaveDocument;
}

namespace User {
class Profile;
}

namespace Store {

namespace PriceTest::IAP {
// Makes the product-id choosers of the running price test.
class IapIdChooserFactory {
public:
    virtual ~IapIdChooserFactory() = default;
    // The chooser for one price record; absent when no price test runs.
    virtual std::shared_ptr<const IapIdChooser> CreatePricingTestIdChooser() const = 0;
};
}  // namespace PriceTest::IAP

// Marks the authored text field that names a pack by unique id, so the authoring tools offer the packs
// to choose from. No run-time behaviour.
struct StorePackDataPickerAttribute {};

class StoreItemPackData : public Engine::ScriptableObject, public IBuyable {
public:
    class PackItem {
    public:
        class PackItemUpgrade {
        public:
            const std::string& Name() const { return _name; }
            int32_t Level() const { return _level; }

            std::string _name;  // the part's name in the item's upgrade table
            int32_t _level = 0;
        };

        LongItemData* Item() const { return _item.get(); }
        int32_t Amount() const { return _amount; }
        void SetAmount(int32_t amount) { _amount = amount; }
        const std::vector<PackItemUpgrade>& Upgrades() const { return _upgrades; }
        // An authored null in the entry list: reported when the pack is enabled and skipped everywhere.
        bool IsMissing() const { return _missing; }

        Engine::Ref<LongItemData> _item;
        int32_t _amount = 0;
        std::vector<PackItemUpgrade> _upgrades;
        bool _missing = false;
    };

    // Gives the pack's price record a chooser of the factory.
    void SetIdChooser(const PriceTest::IAP::IapIdChooserFactory& factory) {
        _storeInfo.SetIdChooser(factory.CreatePricingTestIdChooser());
    }
    const BuyableInfo& StoreInfo() const { return _storeInfo; }
    const std::vector<PackItem>& Items() const { return _items; }
    std::vector<PackItem>& Items() { return _items; }
    bool AllowPartialApply() const { return _allowParialApply; }

    std::string Name() const override { return name(); }
    std::string UniqueId() const override { return _uniqueId; }
    // The localized text of the title key.
    std::string Title() const;
    std::optional<ProductCatalogItem> IapId() const override { return _storeInfo.IapId(); }
    // Packs are never asked for their variants: throws std::logic_error (not implemented).
    std::vector<PriceTest::IAP::IAPPricing> AllIapIds() const override;
    std::optional<int64_t> SoftCurrencyCost() const override { return _storeInfo.SoftCurrencyCost(); }
    std::optional<int32_t> HardCurrencyCost() const override { return _storeInfo.HardCurrencyCost(); }
    void SetHardCurrencyCost(std::optional<int32_t> cost) { _storeInfo.SetHardCurrencyCost(cost); }
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override { return _storeInfo.DeliveryTime(); }
    std::optional<int32_t> SkipDeliveryCost() const override { return _storeInfo.SkipDeliveryCost(); }
    // Opens the pack `quantity` times (none for 0 or less), then raises BuyApplyChanged once.
    void BuyApply(int quantity) override;
    // Whether every entry's item can take its share of one opening: one unit with partial opening
    // allowed, else the entry's whole amount. The quantity does not enter the check.
    bool CanBuyApply(int quantity) const override;

    // Some entry's item has exactly this run-time type (a derived type does not match).
    bool ContainsItemOfType(const std::type_info& type) const;
    // The first entry whose item is a T or derived from T; none when the pack holds no such kind.
    template <class T>
    const PackItem* GetFirstItemOfType() const {
        for (const PackItem& entry : _items)
            if (!entry._missing && dynamic_cast<const T*>(entry._item.get())) return &entry;
        return nullptr;
    }

    // Follows every entry's item (its count and, when upgradable, its part table); reports broken entries.
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("_title", &StoreItemPackData::_title)
            .Field("_uniqueId", &StoreItemPackData::_uniqueId)
            .Field("_storeInfo", &StoreItemPackData::_storeInfo)
            .Field("_allowParialApply", &StoreItemPackData::_allowParialApply)
            .Field("_items", &StoreItemPackData::_items);
    }

protected:
    // The plain opening and check, for kinds that add rules around them.
    void OpenEntries(int quantity);
    bool EntriesFit() const;

    std::string _title;
    std::string _uniqueId;
    BuyableInfo _storeInfo;
    bool _allowParialApply = false;
    std::vector<PackItem> _items;

private:
    std::vector<Engine::Connection> _itemConnections;
};

// A refill of mission energy; free in the first missions when authored so.
class StoreEnergyPackData : public StoreItemPackData {
public:
    // Fixed: never read from the remote configuration.
    struct Config {
        int32_t FreeUpToLevelNumber = 10;
        int32_t FreeUpToSpecialLevelNumber = 2;
        int32_t MaxFreeCount = 10000;
        static const Config& Default() {
            static const Config value;
            return value;
        }
    };

    // 0 while free refills apply (fewer than MaxFreeCount refills bought, the first region's top normal
    // level numbered below FreeUpToLevelNumber and its top special level below
    // FreeUpToSpecialLevelNumber); else the price record's.
    std::optional<int32_t> HardCurrencyCost() const override { return HardCurrencyCostFor(HubProfile()); }
    // The same for a given player (none: the price record's).
    std::optional<int32_t> HardCurrencyCostFor(const User::Profile* profile) const;
    bool AllowFreeRefills() const { return _allowFreeRefills; }
    // Whether buying the pack fills the player's mission energy and counts as one of its refills. A kind
    // that sells another energy answers false, so its purchase leaves the mission tank and the free
    // refills alone.
    virtual bool RefillsMissionEnergy() const { return true; }

    static void Reflect(auto& t) {
        StoreItemPackData::Reflect(t);
        t.Field("_allowFreeRefills", &StoreEnergyPackData::_allowFreeRefills);
    }

private:
    static const User::Profile* HubProfile();
    bool _allowFreeRefills = false;
};

// A pack sold `_availableAmount` times per period. Nothing schedules the next period by itself: once
// the amount left is used up, the pack stays unbuyable until ScheduleNext runs.
class TimedStoreItemPackData : public StoreItemPackData, public HVFramework::Core::ISaveable {
public:
    enum class SaveTag : int32_t { NextAvailableDate = 0, AmountLeft = 1 };

    int32_t AmountLeft() const { return _leftAmount; }
    void SetAmountLeft(int32_t amount) { _leftAmount = amount; }
    int32_t AvailableAmount() const { return _availableAmount; }
    System::DateTime NextAvailableDate() const { return _nextAvailableDate; }
    void SetNextAvailableDate(System::DateTime date) { _nextAvailableDate = date; }

    // False when fewer than `quantity` are left; otherwise the plain check.
    bool CanBuyApply(int quantity) const override;
    // Takes `quantity` off the amount left, then opens the pack.
    void BuyApply(int quantity) override;
    // Sets the next period's start (each kind's local midnight, held in UTC), makes the whole period's
    // amount buyable again and saves the game.
    virtual void ScheduleNext() = 0;

    // {"AmountLeft": number, "NextAvailableDate": UTC date}, in this order.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Only an object loads: an absent date gives the zero date, an absent or non-number amount 0.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    // What ScheduleNext calls to save the game; the hub's SaveGame unless a test replaces it (an empty
    // function restores it). Reset with the engine.
    static void SetGameSaver(std::function<void()> saver);

    static void Reflect(auto& t) {
        StoreItemPackData::Reflect(t);
        t.Field("_availableAmount", &TimedStoreItemPackData::_availableAmount);
    }

protected:
    // The base step every kind runs after setting its date.
    void ScheduleNextPeriod();
    // Today's local midnight plus `days`, as the same instant in UTC.
    static System::DateTime LocalMidnightInDays(int days);

private:
    int32_t _availableAmount = 1;
    int32_t _leftAmount = 1;
    System::DateTime _nextAvailableDate{0, System::DateTimeKind::Utc};
};

// Next period: tomorrow's local midnight.
class DailyStoreItemPackData final : public TimedStoreItemPackData {
public:
    void ScheduleNext() override;
    static void Reflect(auto& t) { TimedStoreItemPackData::Reflect(t); }
};

// Next period: the coming Monday's local midnight, 1 to 7 days ahead (on a Monday, the next one).
class WeeklyStoreItemPackData final : public TimedStoreItemPackData {
public:
    void ScheduleNext() override;
    static void Reflect(auto& t) { TimedStoreItemPackData::Reflect(t); }
};

// Next period: the first day of next month at local 00:00:00.000.
class MonthlyStoreItemPackData final : public TimedStoreItemPackData {
public:
    void ScheduleNext() override;
    static void Reflect(auto& t) { TimedStoreItemPackData::Reflect(t); }
};

constexpr auto EnumNames(TimedStoreItemPackData::SaveTag) {
    using enum TimedStoreItemPackData::SaveTag;
    using P = std::pair<TimedStoreItemPackData::SaveTag, std::string_view>;
    return std::array{P{NextAvailableDate, "NextAvailableDate"}, P{AmountLeft, "AmountLeft"}};
}

// Registers the pack kinds with the engine's type registry.
void RegisterStorePackTypes();

}  // namespace Store

namespace Engine {
template <>
struct FieldIO<Store::StoreItemPackData::PackItem::PackItemUpgrade> {
    using T = Store::StoreItemPackData::PackItem::PackItemUpgrade;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_name", r._name, ctx, error) ||
            !AuthoredRecord::Member(j, "_level", r._level, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Store::StoreItemPackData::PackItem> {
    using T = Store::StoreItemPackData::PackItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (j.isNull()) {
            r._missing = true;
            out = r;
            return true;
        }
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_item", r._item, ctx, error) ||
            !AuthoredRecord::Member(j, "_amount", r._amount, ctx, error) ||
            !AuthoredRecord::Member(j, "_upgrades", r._upgrades, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<LongItemData>>::Copy(target._item, source._item, remap);
        target._amount = source._amount;
        target._upgrades = source._upgrades;
        target._missing = source._missing;
    }
};
}  // namespace Engine
