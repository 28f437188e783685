#pragma once
// What the profile asks of the hub and of the weapon progress rules, behind narrow interfaces so the
// profile stands before either exists. The stand-ins are settable (tests and the runner set them);
// the hub and the weapon upgrade rules replace them by passing their own implementations.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/ref.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/levels/level_data.hpp"

namespace Store {
class IBuyable;
}

namespace User {

// The hub's part: the reward multiplier of soft currency and the level the menus have selected.
class IProfileHub {
public:
    virtual ~IProfileHub() = default;
    virtual int64_t SoftCurrencyRewardsMultipler() const = 0;
    // Absent when no level is selected.
    virtual LevelData* SelectedLevel() const = 0;
};

class StandInProfileHub final : public IProfileHub {
public:
    int64_t SoftCurrencyRewardsMultipler() const override { return multiplier; }
    LevelData* SelectedLevel() const override { return selectedLevel.get(); }

    int64_t multiplier = 1;
    Engine::Ref<LevelData> selectedLevel;
};

// The weapon facts that come from statistics, upgrades and tiers. The stand-in answers from the
// weapon items as they stand: no statistics (every weapon equally strong), no upgrades, no tier or
// category locks, every recommendation met; it records each weapon's and skin's last use.
class IWeaponQueries {
public:
    virtual ~IWeaponQueries() = default;
    // Damage of the fully upgraded statistics.
    virtual float MaxDamage(const WeaponDatas::WeaponData& weapon) const = 0;
    virtual bool HasAnyUpgradeWithDeliveryTime(const WeaponDatas::WeaponData& weapon) const = 0;
    // Whether the pending store thing is an upgradable weapon part with a delivery time.
    virtual bool IsDelayedUpgradePart(const Store::IBuyable& item) const = 0;
    virtual bool LockedByTier(const WeaponDatas::WeaponData& weapon) const = 0;
    virtual bool BlockedUseByTier(const WeaponDatas::WeaponData& weapon) const = 0;
    virtual bool BlockedUseByCategory(const WeaponDatas::WeaponData& weapon) const = 0;
    // Whether the level names recommended categories and the weapon's is among them (true when none).
    virtual bool HasRecommendedWeaponCategory(const LevelData& level, const WeaponDatas::WeaponData& weapon) const = 0;
    // Whether the weapon's current statistics meet the level's requirements.
    virtual bool HasRecommendedWeaponParams(const LevelData& level, const WeaponDatas::WeaponData& weapon) const = 0;
    virtual void SetLastTimeUsed(const LongItemData& item, System::DateTime time) = 0;
};

class StandInWeaponQueries final : public IWeaponQueries {
public:
    float MaxDamage(const WeaponDatas::WeaponData&) const override { return 0.0f; }
    bool HasAnyUpgradeWithDeliveryTime(const WeaponDatas::WeaponData&) const override { return false; }
    bool IsDelayedUpgradePart(const Store::IBuyable&) const override { return false; }
    bool LockedByTier(const WeaponDatas::WeaponData&) const override { return false; }
    bool BlockedUseByTier(const WeaponDatas::WeaponData&) const override { return false; }
    bool BlockedUseByCategory(const WeaponDatas::WeaponData&) const override { return false; }
    bool HasRecommendedWeaponCategory(const LevelData&, const WeaponDatas::WeaponData&) const override { return true; }
    bool HasRecommendedWeaponParams(const LevelData&, const WeaponDatas::WeaponData&) const override { return true; }
    void SetLastTimeUsed(const LongItemData& item, System::DateTime time) override { lastTimeUsed[item.UniqueId()] = time; }

    // Keyed by the item's unique id.
    std::map<std::string, System::DateTime> lastTimeUsed;
};

}  // namespace User
