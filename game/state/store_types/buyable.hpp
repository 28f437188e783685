#pragma once
// The store's value types that items and upgrades carry: the currency of a purchase, the sellable
// interfaces and the authored price record. They live below the store so the game state can hold and
// register sellable things; the store and offers build on them.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/store_types/product_catalog.hpp"

namespace Store {

enum class Currency : int32_t { Iap = 0, Soft = 1, Hard = 2, Free = 3 };

class BuyableInfo;

namespace PriceTest::IAP {
// One price-test variant of a price record: the product sold to the players of one pricing group.
class IAPPricing {
public:
    IAPPricing() = default;
    IAPPricing(std::string iapId, int32_t pricingGroup) : _iapId(std::move(iapId)), _pricingGroup(pricingGroup) {}
    const std::string& IapId() const { return _iapId; }
    int32_t PricingGroup() const { return _pricingGroup; }

    std::string _iapId;
    int32_t _pricingGroup = 0;
};

// Picks the product id a price record sells while a price test runs.
class IapIdChooser {
public:
    virtual ~IapIdChooser() = default;
    virtual std::string FindBestFitIap(const BuyableInfo& info) const = 0;
};
}  // namespace PriceTest::IAP

class IBuyable {
public:
    virtual ~IBuyable() = default;
    Engine::Event<> BuyApplyChanged;
    // The item's raw asset name and its stable unique id; the store knows items only by the id.
    virtual std::string Name() const = 0;
    virtual std::string UniqueId() const = 0;
    // The product-catalogue entry sold for real money; absent when none.
    virtual std::optional<ProductCatalogItem> IapId() const = 0;
    // Every product that may stand for the item (the price test's variants).
    virtual std::vector<PriceTest::IAP::IAPPricing> AllIapIds() const = 0;
    virtual std::optional<int64_t> SoftCurrencyCost() const = 0;
    virtual std::optional<int32_t> HardCurrencyCost() const = 0;
    virtual bool IsSoftCurrencyPurchaseLocked() const = 0;
    virtual std::chrono::milliseconds DeliveryTime() const = 0;
    virtual std::optional<int32_t> SkipDeliveryCost() const = 0;
    virtual void BuyApply(int quantity) = 0;
    virtual bool CanBuyApply(int quantity) const = 0;
};

// The discount an offer set on a sellable item, with the date it ends.
struct Discounted {
    float discount = 0;  // a fraction, 0 for none
    System::DateTime expireDate;
    // Answers whether the discount changed; removing it clears the end date.
    bool Set(float value) {
        if (value == discount) return false;
        discount = value;
        if (value == 0) expireDate = System::DateTime();
        return true;
    }
};

class IDiscountableBuyable {
public:
    virtual ~IDiscountableBuyable() = default;
    virtual std::optional<int64_t> IntegralSoftCurrencyCost() const = 0;
    virtual std::optional<int32_t> integralHardCurrencyCost() const = 0;
    virtual float Discount() const = 0;  // a fraction, 0 for none
    virtual void SetDiscount(float discount) = 0;
    virtual float OverrideShownDiscount() const = 0;  // shown in place of Discount when above 0
};

// A thing whose sellable parts the inventory registers with the store before the thing itself.
class IBuyableCollection {
public:
    virtual ~IBuyableCollection() = default;
    virtual std::vector<IBuyable*> BuyableParts() = 0;
};

// The authored price record: -1 stands for "not sold for that currency" / "no skip cost".
class BuyableInfo {
public:
    struct Delivery {
        int32_t _days = 0, _hours = 0, _minutes = 0, _seconds = 0, _milliseconds = 0;
    };

    std::optional<int64_t> SoftCurrencyCost() const {
        return _softCurrencyCost == -1 ? std::nullopt : std::optional<int64_t>(_softCurrencyCost);
    }
    // Absent, or a negative price (which no item can have), stores -1.
    void SetSoftCurrencyCost(std::optional<int64_t> cost) { _softCurrencyCost = cost && *cost >= 0 ? *cost : -1; }
    std::optional<int32_t> HardCurrencyCost() const {
        return _hardCurrencyCost == -1 ? std::nullopt : std::optional<int32_t>(_hardCurrencyCost);
    }
    void SetHardCurrencyCost(std::optional<int32_t> cost) { _hardCurrencyCost = cost && *cost >= 0 ? *cost : -1; }
    std::optional<int32_t> SkipDeliveryCost() const {
        return _skipDeliveryCost == -1 ? std::nullopt : std::optional<int32_t>(_skipDeliveryCost);
    }
    std::chrono::milliseconds DeliveryTime() const;

    // The product id to sell: the price test's choice when a chooser is set, else _iapId; absent when
    // empty.
    std::optional<std::string> ChosenIapId() const;
    // The shipped catalogue's entry for the chosen id, looked up at every read; absent when the id is
    // empty or the catalogue holds no such product.
    std::optional<ProductCatalogItem> IapId() const;
    const std::string& DefaultIapId() const { return _iapId; }
    const std::vector<PriceTest::IAP::IAPPricing>& AllIapIds() const { return _abTestIds; }
    void SetIdChooser(std::shared_ptr<const PriceTest::IAP::IapIdChooser> chooser) { _chooser = std::move(chooser); }

    // The price-test variants and the chooser stay behind: a copy always offers the default product.
    BuyableInfo Clone() const {
        BuyableInfo copy;
        copy._iapId = _iapId;
        copy._softCurrencyCost = _softCurrencyCost;
        copy._hardCurrencyCost = _hardCurrencyCost;
        copy._deliveryTime = _deliveryTime;
        copy._skipDeliveryCost = _skipDeliveryCost;
        return copy;
    }

    std::string _iapId;
    int64_t _softCurrencyCost = -1;
    int32_t _hardCurrencyCost = -1;
    Delivery _deliveryTime;
    int32_t _skipDeliveryCost = -1;
    std::vector<PriceTest::IAP::IAPPricing> _abTestIds;

private:
    std::shared_ptr<const PriceTest::IAP::IapIdChooser> _chooser;
};

}  // namespace Store

namespace Engine {
template <>
struct FieldIO<Store::BuyableInfo::Delivery> {
    using T = Store::BuyableInfo::Delivery;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_days", r._days, ctx, error) ||
            !Member(j, "_hours", r._hours, ctx, error) || !Member(j, "_minutes", r._minutes, ctx, error) ||
            !Member(j, "_seconds", r._seconds, ctx, error) || !Member(j, "_milliseconds", r._milliseconds, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Store::PriceTest::IAP::IAPPricing> {
    using T = Store::PriceTest::IAP::IAPPricing;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_iapId", r._iapId, ctx, error) ||
            !Member(j, "_pricingGroup", r._pricingGroup, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<Store::BuyableInfo> {
    using T = Store::BuyableInfo;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_iapId", r._iapId, ctx, error) ||
            !Member(j, "_softCurrencyCost", r._softCurrencyCost, ctx, error) ||
            !Member(j, "_hardCurrencyCost", r._hardCurrencyCost, ctx, error) ||
            !Member(j, "_deliveryTime", r._deliveryTime, ctx, error) ||
            !Member(j, "_skipDeliveryCost", r._skipDeliveryCost, ctx, error) ||
            !Member(j, "_abTestIds", r._abTestIds, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
