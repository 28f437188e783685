#pragma once
// WeaponDatas::WeaponQueries: the profile's weapon questions (User::IWeaponQueries) answered from the
// weapons themselves: fully upgraded damage, delivery times, tier and category locks, recommendations
// against a level's requirements, and the last-use stamps of weapons and bullet skins.
#include "game/state/profile/profile_services.hpp"

namespace WeaponDatas {

class WeaponQueries final : public User::IWeaponQueries {
public:
    float MaxDamage(const WeaponData& weapon) const override { return weapon.MaxParams().Damage(); }
    bool HasAnyUpgradeWithDeliveryTime(const WeaponData& weapon) const override {
        return weapon.HasAnyUpgradeWithDeliveryTime();
    }
    bool IsDelayedUpgradePart(const Store::IBuyable& item) const override;
    bool LockedByTier(const WeaponData& weapon) const override { return weapon.LockedByTier(); }
    bool BlockedUseByTier(const WeaponData& weapon) const override { return weapon.BlockedUseByTier(); }
    bool BlockedUseByCategory(const WeaponData& weapon) const override { return weapon.BlockedUseByCategory(); }
    // True when the level names no categories or names the weapon's.
    bool HasRecommendedWeaponCategory(const LevelData& level, const WeaponData& weapon) const override;
    // True when the weapon's current statistics meet the level's requirements.
    bool HasRecommendedWeaponParams(const LevelData& level, const WeaponData& weapon) const override;
    // Stamps the weapon's or skin's last use with the application clock's now (the time the profile
    // passes is that same now).
    void SetLastTimeUsed(const LongItemData& item, System::DateTime time) override;
};

}  // namespace WeaponDatas
