#pragma once
// User::Profile::ProfileData: the authored configuration of a profile (regions, items, store packs,
// the currency and energy items, the recharge period, the experience table, the first weapon and
// default skin, the skip pack and the headshot reward). It is a data asset, so every field is read
// on its own: a malformed field is one error line naming the file and the field and keeps its default.
// Values that read but make no sense (a recharge period of zero or less, an experience requirement
// below 1, a maximum level below 1, a second entry for one level) are checked when the asset loads,
// each one error line naming the file, the asset and the field, and the default is kept.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/time_span_wrapper.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/profile/xp_level_info.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/user/inventory.hpp"

class RegionData;

namespace User::ProfileTypes {

class ProfileData : public Engine::ScriptableObject {
public:
    // The recharge period a profile uses when the authored one is missing or refused.
    static constexpr int kDefaultEnergyMinutes = 30;
    static constexpr int32_t kDefaultMaxXPLevel = 100;

    ProfileData();

    const std::vector<Engine::Ref<RegionData>>& Regions() const { return _regionData; }
    const User::Inventory::InventoryData& Inventory() const { return _inventoryData; }
    const std::vector<Engine::Ref<Store::StoreItemPackData>>& StoreItemPacks() const { return _storeItemPacks; }
    CurrencyItemData* SoftCurrency() const { return _softCurrencyData.get(); }
    CurrencyItemData* HardCurrency() const { return _hardCurrencyData.get(); }
    GenericItemData* EnergyItem() const { return _energyItem.get(); }
    // Always above zero once the asset has loaded.
    System::TimeSpan TimePerNextEnergy() const { return _timePerNextEnergy.ToTimeSpan(); }
    const XPLevelInfoAuto& XPLevelsAuto() const { return _xpLevelsAuto; }
    const std::vector<XPLevelInfo>& XPLevels() const { return _xpLevels; }
    int32_t MaxXPLevel() const { return _maxXPLevel; }
    WeaponDatas::WeaponData* FirstWeapon() const { return _firstWeapon.get(); }
    WeaponDatas::BulletSkinData* DefaultBulletSkin() const { return _defaultBulletSkinData.get(); }
    Store::StoreItemPackData* Skip() const { return _skip.get(); }
    const RewardsData::Info& HeadshotReward() const { return _headshotReward; }

    // The authored entry for the level, else the computed one; its requirement is at least 1.
    XPLevelInfo GetXPLevelInfo(int32_t level) const;

    // Checks the loaded values (see above); `file` names the asset's file in the error lines. The
    // kernel's load runs it through OnEnable.
    void Validate(const std::string& file);
    void OnEnable() override;

    static void Reflect(auto& t) {
        t.Field("_regionData", &ProfileData::_regionData)
            .Field("_inventoryData", &ProfileData::_inventoryData)
            .Field("_storeItemPacks", &ProfileData::_storeItemPacks)
            .Field("_softCurrencyData", &ProfileData::_softCurrencyData)
            .Field("_hardCurrencyData", &ProfileData::_hardCurrencyData)
            .Field("_timePerNextEnergy", &ProfileData::_timePerNextEnergy)
            .Field("_energyItem", &ProfileData::_energyItem)
            .Field("_xpLevelsAuto", &ProfileData::_xpLevelsAuto)
            .Field("_xpLevels", &ProfileData::_xpLevels)
            .Field("_maxXPLevel", &ProfileData::_maxXPLevel)
            .Field("_firstWeapon", &ProfileData::_firstWeapon)
            .Field("_defaultBulletSkinData", &ProfileData::_defaultBulletSkinData)
            .Field("_skip", &ProfileData::_skip)
            .Field("_headshotReward", &ProfileData::_headshotReward);
    }

    std::vector<Engine::Ref<RegionData>> _regionData;
    User::Inventory::InventoryData _inventoryData;
    std::vector<Engine::Ref<Store::StoreItemPackData>> _storeItemPacks;
    Engine::Ref<CurrencyItemData> _softCurrencyData;
    Engine::Ref<CurrencyItemData> _hardCurrencyData;
    HVFramework::Util::Utils::TimeSpanWrapper _timePerNextEnergy;
    Engine::Ref<GenericItemData> _energyItem;
    XPLevelInfoAuto _xpLevelsAuto;
    std::vector<XPLevelInfo> _xpLevels;
    int32_t _maxXPLevel = kDefaultMaxXPLevel;
    Engine::Ref<WeaponDatas::WeaponData> _firstWeapon;
    Engine::Ref<WeaponDatas::BulletSkinData> _defaultBulletSkinData;
    Engine::Ref<Store::StoreItemPackData> _skip;
    RewardsData::Info _headshotReward;
};

// Registers ProfileData (as "User.Profile.ProfileData") and the store pack kinds it refers to.
void RegisterProfileTypes();

}  // namespace User::ProfileTypes
