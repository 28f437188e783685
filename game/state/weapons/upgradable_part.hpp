#pragma once
// WeaponDatas::UpgradablePart: one upgradable part of a weapon ("Scope", "Muzzle", "Silencer", "Clip",
// ...) with its ordered upgrades. Each upgrade changes the statistics by a scale and a bias per
// statistic and may swap the part's template. The part is a store item: buying it buys its next
// upgrade. Its level lives only in the weapon's part-level table; the part holds no player state.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/store_types/buyable.hpp"

namespace WeaponDatas {

class Params;
class WeaponData;

class UpgradablePart : public Store::IBuyable {
public:
    class Upgrade {
    public:
        // v -> bias + v x (scale + 1); both 0 by default, which changes nothing.
        class ScaleBias {
        public:
            void SetScale(float scale) { _scale = scale; }
            void SetBias(float bias) { _bias = bias; }
            float GetScale() const { return _scale; }
            float GetBias() const { return _bias; }
            float Compute(float v) const { return _bias + (_scale + 1.0f) * v; }
            // Single precision, truncated toward zero; NaN gives 0 and results beyond the 32-bit range
            // stop at its bounds.
            int32_t Compute(int32_t v) const;
            ScaleBias Clone() const { return *this; }

            float _scale = 0;
            float _bias = 0;
        };

        int32_t Level() const { return _level; }
        bool Silenced() const { return _silenced; }
        const ScaleBias& Range() const { return _range; }
        const ScaleBias& FireRate() const { return _fireRate; }
        const ScaleBias& ShotCount() const { return _shotCount; }
        const ScaleBias& Spread() const { return _spread; }
        const ScaleBias& Damage() const { return _damage; }
        const ScaleBias& HeadshotDamageBonus() const { return _headshotDamageBonus; }
        const ScaleBias& Stability() const { return _stability; }
        const ScaleBias& ClipSize() const { return _clipSize; }
        const ScaleBias& ReloadTime() const { return _reloadTime; }
        const ScaleBias& MaxZoom() const { return _maxZoom; }
        const ScaleBias& ZoomLevel() const { return _zoomLevels; }
        const std::string& PrefabName() const { return _prefabName; }
        void SetPrefabName(std::string name) { _prefabName = std::move(name); }
        const Store::BuyableInfo& StoreInfo() const { return _storeInfo; }

        // Applies this upgrade to the set in place; the template swap goes to the part entry `partName`.
        void Compute(Params& baseParams, const std::string& partName) const;

        std::optional<int64_t> SoftCurrencyCost() const { return _storeInfo.SoftCurrencyCost(); }
        std::optional<int64_t> RawSoftCurrencyCost() const { return _storeInfo.SoftCurrencyCost(); }
        void SetSoftCurrencyCost(std::optional<int64_t> cost) { _storeInfo.SetSoftCurrencyCost(cost); }
        // Silencers always sell for hard currency (at least 1); other parts only when they take time to
        // deliver, the weapon spans several tiers, or the player has outgrown its tiers while upgrade
        // buying with hard currency is on. Scaled by the hub's upgrade cost multiplier, at least 1.
        std::optional<int32_t> HardCurrencyCost() const;
        void SetHardCurrencyCost(std::optional<int32_t> cost) { _storeInfo.SetHardCurrencyCost(cost); }
        std::chrono::milliseconds DeliveryTime() const { return _storeInfo.DeliveryTime(); }
        std::optional<int32_t> SkipDeliveryCost() const { return _storeInfo.SkipDeliveryCost(); }
        std::optional<Store::ProductCatalogItem> IapId() const { return _storeInfo.IapId(); }
        const std::vector<Store::PriceTest::IAP::IAPPricing>& AllIapIds() const { return _storeInfo.AllIapIds(); }

        Upgrade Clone() const;
        void Bind(WeaponData* weapon, std::string partName);

        int32_t _level = 0;
        ScaleBias _range, _fireRate, _shotCount, _spread;
        bool _silenced = false;
        ScaleBias _damage, _headshotDamageBonus, _stability, _clipSize, _reloadTime, _maxZoom, _zoomLevels;
        std::string _prefabName;
        Store::BuyableInfo _storeInfo;

    private:
        Engine::Ref<WeaponData> _weaponData;
        std::string _partName;
    };

    const std::vector<Upgrade>& Upgrades() const { return _upgrades; }
    std::vector<Upgrade>& MutableUpgrades() { return _upgrades; }
    const std::string& PartName() const { return _name; }
    // The bound weapon; absent while the weapon is disabled.
    WeaponData* GetWeaponData() const;

    // The upgrade the next purchase buys; absent at the maximum or without a bound weapon.
    const Upgrade* NextUpgrade() const;
    // "<weapon name> <part name>".
    std::string Name() const override;
    // The title key used as a format: {0} the weapon's title, {1} the current level + 2. The lookup of
    // localized texts is the localization service's; the key itself is the format here.
    std::string Title() const;
    // The weapon's unique id followed by the part's suffix. An empty suffix (which would give the
    // part the weapon's own id) throws std::invalid_argument "Invalid upgrade UniqueId :...".
    std::string UniqueId() const override;

    std::optional<Store::ProductCatalogItem> IapId() const override;
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override;
    std::optional<int64_t> SoftCurrencyCost() const override;
    std::optional<int32_t> HardCurrencyCost() const override;
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override;
    std::optional<int32_t> SkipDeliveryCost() const override;
    void BuyApply(int quantity) override;
    bool CanBuyApply(int quantity) const override;

    void ResetPart();
    // -1 without a bound weapon.
    int GetUpgradeLevel() const;
    // Applies upgrades 0, 1, ... to the set in place, at most `level` of them.
    void ComputeUpgrades(Params& params, int level) const;

    // Binds the part and its upgrades to the weapon and relays the weapon's level changes as
    // BuyApplyChanged; Unbind drops the relay, the weapon and every BuyApplyChanged listener.
    void Bind(WeaponData& weapon);
    void Unbind();

    std::shared_ptr<UpgradablePart> Clone() const;

    std::vector<Upgrade> _upgrades;
    std::string _name;
    std::string _title;
    std::string _uniqueId;

private:
    int CurrentLevel() const;
    Engine::Ref<WeaponData> _weaponData;
    Engine::Connection _relay;
};

}  // namespace WeaponDatas

namespace Engine {
template <>
struct FieldIO<WeaponDatas::UpgradablePart::Upgrade::ScaleBias> {
    using T = WeaponDatas::UpgradablePart::Upgrade::ScaleBias;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_scale", r._scale, ctx, error) ||
            !AuthoredRecord::Member(j, "_bias", r._bias, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<WeaponDatas::UpgradablePart::Upgrade> {
    using T = WeaponDatas::UpgradablePart::Upgrade;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source.Clone(); }
};
// Parts are held by shared pointer: each carries its own event and relay, which are not copied.
template <>
struct FieldIO<std::shared_ptr<WeaponDatas::UpgradablePart>> {
    using T = std::shared_ptr<WeaponDatas::UpgradablePart>;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source ? source->Clone() : nullptr; }
};
}  // namespace Engine
