#pragma once
// WeaponDatas::WeaponData: one weapon, an owned item (0 or 1) that is also the weapon's definition:
// category, tier range, base statistics, upgradable parts, store information and discount, templates
// and handling options. It carries the player's state for the weapon (ownership, part levels, last use
// and view) and the statistics that follow from the part levels, cached until a level changes.
//
// Files: weapon_data.cpp (identity, tiers, locks, prices, content), weapon_record.cpp (record,
// ownership, enable and disable), weapon_upgrade_stats.cpp (statistics, best part to upgrade).
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/math/animation_curve.hpp"
#include "framework/system/date_time.hpp"
#include "framework/util/range.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "game/state/profile/authored_curve.hpp"
#include "game/state/store_types/buyable.hpp"
#include "game/state/weapons/params.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/upgrades_levels.hpp"

class LevelData;

namespace WeaponDatas {

// The authored tier text: one number ("3") or two joined by "-" ("2-4"). A text with a piece that is
// not a decimal number is reported when read and kept as written (that piece counts as 0).
struct TierText {
    std::string text = "1";
};

class WeaponData : public ItemData,
                   public Store::IBuyable,
                   public Store::IDiscountableBuyable,
                   public Store::IBuyableCollection,
                   public LongItemData::IUpgradable {
public:
    enum class WeaponCurrencyType : int32_t { SoftWeapon = 0, HardWeapon = 1, SoftHardWeapon = 2, None = 3 };
    enum class SaveTag : int32_t { UpgradeLevels = 0, LastTimeUsed = 1, LastTimeViewed = 2 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::UpgradeLevels, std::string_view("UpgradeLevels")},
                          std::pair{SaveTag::LastTimeUsed, std::string_view("LastTimeUsed")},
                          std::pair{SaveTag::LastTimeViewed, std::string_view("LastTimeViewed")}};
    }

    // The remote record "WeaponHardCurrencyOverride": weapons not otherwise sold that sell for hard
    // currency. The built-in default lists one empty text.
    struct WeaponHardCurrencyOverride {
        std::vector<std::string> AvailableKeys{std::string()};
        static WeaponHardCurrencyOverride Default() { return {}; }
    };
    static constexpr const char* kHardCurrencyOverrideKey = "WeaponHardCurrencyOverride";

    // Ranks parts for the next upgrade towards target statistics (negative: x first).
    class BestUpgradeComparer {
    public:
        BestUpgradeComparer(const WeaponData& owner, const IParams* forParams);
        int Compare(const UpgradablePart& x, const UpgradablePart& y) const;

    private:
        int NumParamsUpgraded(const IParams& next) const;
        int NumParamsIsEnough(const IParams& next) const;
        int NumParamsTowardsFor(const IParams& next) const;
        const WeaponData& _owner;
        std::unique_ptr<Params> _currentParams;
        const IParams* _forParams;
    };

    WeaponData();
    ~WeaponData() override;

    // --- identity and structure
    std::string ToString() const;
    int64_t LongMaxQuantity() const override { return 1; }
    Category WeaponCatagory() const { return _catagory; }
    // The localized category name; empty for special weapons and for None.
    std::string WeaponCategoryText() const;
    const Params& BaseParams() const { return _baseParams; }
    const std::vector<std::shared_ptr<UpgradablePart>>& UpgradableParts() const { return _partsUpgrades; }
    // Replaces the part table: the part-level table is rebuilt from the new parts and both statistics
    // caches are emptied, so nothing shown comes from the old parts.
    void SetUpgradableParts(std::vector<std::shared_ptr<UpgradablePart>> parts);
    std::vector<Store::IBuyable*> BuyableParts() override;
    bool IsSpecial() const { return _isSpecial; }
    const std::string& AdditionStoreInfo() const { return _additionalStoreInfo; }
    bool AutomaticFire() const { return _automaticFire; }
    bool Focusable() const { return _focusable; }
    bool AllowedHipShot() const { return _allowHipShot; }
    bool ChakeEffect() const { return _chakeEffect; }
    const HVFramework::Util::Utils::Range& ChakeForce() const { return _chakeForce; }
    const Engine::AnimationCurve& SpreadCurve() const { return _spreadCurve; }
    const Engine::AnimationCurve& DamageFalloffCurve() const { return _spreadDamageFallOff; }
    const Engine::AnimationCurve& DamageOverDistanceCurve() const { return _damageOverDistance; }
    float SpreadSensivity() const { return _spreadSensivity; }
    float SpreadRecoverSpeed() const { return _spreadRecoverSpeed; }
    bool DisableKillCam() const { return _disableKillCam; }
    // A weapon other than a shotgun takes the range of an equipped split-shot mod that can split.
    HVFramework::Util::Utils::Range SpreadMaxHits() const;

    // --- tiers and locks
    const std::string& Tier() const { return _tier.text; }
    std::vector<int> TierRange() const;
    int MinTier() const { return TierRange().front(); }
    int MaxTier() const { return TierRange().back(); }
    bool HasTierRange() const { return MaxTier() != MinTier(); }
    bool IsTierUsabe() const;
    bool LockedByTier() const;
    bool BlockedUseByTier() const;
    bool BlockedUseByCategory() const;

    // --- availability
    bool Available() const { return true; }
    bool IsSubscriberOnly() const { return false; }
    bool LimitAvailability() const { return !_limitedAvailabilityKey.empty(); }
    bool CandidateForSales() const;
    bool ForceAvailable() const { return _forceAvailable; }
    void SetForceAvailable(bool value);
    Engine::Event<> OnAvailabilityChanged;

    // --- prices and store face
    std::string Name() const override { return LongItemData::Name(); }
    std::string UniqueId() const override { return LongItemData::UniqueId(); }
    std::optional<Store::ProductCatalogItem> IapId() const override { return _storeInfo.IapId(); }
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override { return _storeInfo.AllIapIds(); }
    WeaponCurrencyType CurrencyType() const;
    static WeaponHardCurrencyOverride HardConfig();
    bool IsSoftCurrency() const;
    bool IsSoftCurrencyPurchaseLocked() const override;
    float CostMultiplier() const;
    void SetCostMultiplier(float value) { _ABTestCostMultiplier = value; }
    std::optional<int64_t> IntegralSoftCurrencyCost() const override;
    std::optional<int64_t> IntegralSoftCurrencyCostValueEvenIfLocked() const;
    // After the discount, rounded up to the six-digit grain.
    std::optional<int64_t> SoftCurrencyCost() const override;
    std::optional<int64_t> SoftCurrencyCostEvenIfLocked() const;
    std::optional<int32_t> integralHardCurrencyCost() const override;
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
    void BuyApply(int quantity) override;
    bool CanBuyApply(int quantity) const override;
    void ResetParts();
    const Store::BuyableInfo& StoreInfo() const { return _storeInfo; }
    Store::BuyableInfo& MutableStoreInfo() { return _storeInfo; }

    // --- templates and content
    const std::string& PrefabName() const { return _prefabName; }
    bool HasThumbnail() const { return !_thumbnailName.empty(); }
    const std::string& ThumbnailName() const { return _thumbnailName; }
    // Absent unless the mission was started from the menus; a missing template is logged.
    Engine::GameObject* Prefab() const;
    Engine::GameObject* PrefabStore() const;
    Engine::GameObject* PrefabCharacter() const;
    std::vector<Engine::GameObject*> AdditionalPrefabStore() const;
    // Every template the weapon can show (base part entries, then every upgrade's), duplicates kept.
    std::vector<std::string> AllPartPrefabsNames() const;
    // Stamps the view time and asks the bundle catalogue for the weapon's content.
    bool Request();
    bool IsReady() const;
    bool IsCached() const;

    // --- record and ownership
    // The part-level table, created from the parts on first use.
    UpgradesLevels& Upgrades() override;
    // Keeps the table; the statistics caches are emptied, so they follow the table now in use.
    void SetUpgrades(std::unique_ptr<UpgradesLevels> table);
    std::unique_ptr<UpgradesLevels> CreateUpgradeLevels() const;
    void WasSelelcted();
    System::DateTime LastTimeUsed() const { return _lastTimeUsed; }
    System::DateTime LastViewedTime() const { return _lastViewedTime; }
    bool WasRecentlyViewed() const;
    void OnEnable() override;
    void OnDisable() override;

    // --- statistics (returned sets are owned by the weapon; copy them to change them)
    const Params& UpgradeParams() const;
    const Params& MaxParams() const;
    std::unique_ptr<Params> UpgradeParams2() const { return _baseParams.Clone(); }
    // The current statistics changed by the equipped stat mods in tournament missions; the current
    // statistics themselves elsewhere. Valid until the next call.
    const IParams& UpgradedParamsMods() const;
    std::unique_ptr<Params> GetUpgradeParamsForPart(std::string_view partName, int numUpgrade) const;
    void ComputeUpgradeForPart(Params& baseParams, std::string_view partName, int numUpgrade) const;
    UpgradablePart* GetPartUpgrade(std::string_view partName) const;
    void MaximizeUpgrades();
    int TotalUpgrades() { return Upgrades().Total(); }
    float UpdateToAllPercent() { return Upgrades().UpdateToAllPercent(); }
    bool IsAllMaxedOut() { return Upgrades().IsAllMaxedOut(); }
    bool HasAnyUpgradeWithDeliveryTime() const;
    UpgradablePart* GetBestPartUpgrade(const IParams* forParams) const;
    LevelData* LastUsableSpecOps() const;

    static const std::vector<Param>& ParamsTypesToCompare();
    static std::optional<ParamValue> GetParamDefaultValue(Param p);
    static bool ParamLessIsBetter(Param type) { return type == Param::ReloadTime; }
    // Absent `current` is a caller error: throws std::invalid_argument.
    static bool ParamIsEnough(Param type, const std::optional<ParamValue>& current, const std::optional<ParamValue>& other);
    static bool ParamIsDefault(Param type, const std::optional<ParamValue>& comparable);

    static void Reflect(auto& t) {
        ItemData::Reflect(t);
        t.Field("_tier", &WeaponData::_tier)
            .Field("_baseParams", &WeaponData::_baseParams)
            .Field("_partsUpgrades", &WeaponData::_partsUpgrades)
            .Field("_catagory", &WeaponData::_catagory)
            .Field("_storeInfo", &WeaponData::_storeInfo)
            .Field("_limitedAvailabilityKey", &WeaponData::_limitedAvailabilityKey)
            .Field("_isSpecial", &WeaponData::_isSpecial)
            .Field("_prefabName", &WeaponData::_prefabName)
            .Field("_prefabStoreName", &WeaponData::_prefabStoreName)
            .Field("_prefabCharacterName", &WeaponData::_prefabCharacterName)
            .Field("_additionalPrefabStoreName", &WeaponData::_additionalPrefabStoreName)
            .Field("_thumbnailName", &WeaponData::_thumbnailName)
            .Field("_automaticFire", &WeaponData::_automaticFire)
            .Field("_focusable", &WeaponData::_focusable)
            .Field("_allowHipShot", &WeaponData::_allowHipShot)
            .Field("_chakeEffect", &WeaponData::_chakeEffect)
            .Field("_chakeForce", &WeaponData::_chakeForce)
            .Field("_spreadCurve", &WeaponData::_spreadCurve)
            .Field("_spreadDamageFallOff", &WeaponData::_spreadDamageFallOff)
            .Field("_damageOverDistance", &WeaponData::_damageOverDistance)
            .Field("_spreadMaxHits", &WeaponData::_spreadMaxHits)
            .Field("_spreadSensivity", &WeaponData::_spreadSensivity)
            .Field("_spreadRecoverSpeed", &WeaponData::_spreadRecoverSpeed)
            .Field("_disableKillCam", &WeaponData::_disableKillCam)
            .Field("_additionalStoreInfo", &WeaponData::_additionalStoreInfo)
            .Field("_ABTestCostMultiplier", &WeaponData::_ABTestCostMultiplier)
            .Field("_currencyType", &WeaponData::_currencyType)
            .Field("_overrideDiscountShown", &WeaponData::_overrideDiscountShown);
    }

protected:
    void SaveTo(SaveObject& saveObject, SaveDocument& documet) override;
    void LoadFrom(const SaveObject& saveObject, SaveDocument& document) override;
    void OnAmountChanged(int32_t oldAmount, int32_t newAmount) override;

private:
    void ClearCaches() const;
    void ValidateEnumerations();
    void BindParts();
    void UnbindParts();
    void ConnectCacheReset();

    TierText _tier;
    Params _baseParams;
    std::vector<std::shared_ptr<UpgradablePart>> _partsUpgrades;
    Category _catagory = Category::None;
    Store::BuyableInfo _storeInfo;
    std::string _limitedAvailabilityKey;
    bool _isSpecial = false;
    std::string _prefabName;
    std::string _prefabStoreName;
    std::string _prefabCharacterName;
    std::vector<std::string> _additionalPrefabStoreName;
    std::string _thumbnailName;
    bool _automaticFire = false;
    bool _focusable = false;
    bool _allowHipShot = false;
    bool _chakeEffect = false;
    HVFramework::Util::Utils::Range _chakeForce;
    Engine::AnimationCurve _spreadCurve;
    Engine::AnimationCurve _spreadDamageFallOff;
    Engine::AnimationCurve _damageOverDistance;
    HVFramework::Util::Utils::Range _spreadMaxHits;
    float _spreadSensivity = 1;
    float _spreadRecoverSpeed = 0;
    bool _disableKillCam = false;
    std::string _additionalStoreInfo;
    float _ABTestCostMultiplier = 1;
    WeaponCurrencyType _currencyType = WeaponCurrencyType::HardWeapon;
    float _overrideDiscountShown = 0;

    std::unique_ptr<UpgradesLevels> _upgradeLevels;
    Engine::Connection _cacheReset;
    Store::Discounted _discount;
    bool _forceAvailable = false;
    System::DateTime _lastViewedTime;
    System::DateTime _lastTimeUsed;
    mutable std::unique_ptr<Params> _maxParams;
    mutable std::unique_ptr<Params> _upgradeParams;
    mutable std::unique_ptr<Params> _moddedParams;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WeaponData::WeaponHardCurrencyOverride, AvailableKeys)

}  // namespace WeaponDatas

namespace Engine {
template <>
struct FieldIO<WeaponDatas::TierText> {
    using T = WeaponDatas::TierText;
    // A text with a non-number piece is stored as written (the weapon reads that piece as 0) and
    // reported, so the data error is one line naming the file and the field.
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<HVFramework::Util::Utils::Range> {
    using T = HVFramework::Util::Utils::Range;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "Min", r.Min, ctx, error) ||
            !AuthoredRecord::Member(j, "Max", r.Max, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
