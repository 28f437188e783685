/*
 * Answers the profile's questions by asking the weapon, part or level concerned, and keeps no
 * state of its own.
 */
#include "game/state/weapons/weapon_queries.hpp"

#include "game/state/levels/level_data.hpp"

namespace WeaponDatas {

bool WeaponQueries::IsDelayedUpgradePart(const Store::IBuyable& item) const {
    // An item that is not an upgradable part gives null here, so the answer is false.
    auto* part = dynamic_cast<const UpgradablePart*>(&item);
    return part && part->DeliveryTime() != std::chrono::milliseconds::zero();
}

bool WeaponQueries::HasRecommendedWeaponCategory(const LevelData& level, const WeaponData& weapon) const {
    return !level.HasRecommendedWeaponCategory(weapon.WeaponCatagory());
}

bool WeaponQueries::HasRecommendedWeaponParams(const LevelData& level, const WeaponData& weapon) const {
    // Uses the statistics at the current part levels, without equipped mods.
    return level.IsWeaponEnough(weapon.UpgradeParams());
}

void WeaponQueries::SetLastTimeUsed(const LongItemData& item, System::DateTime) {
    // Item assets are never const objects; the profile hands them on as const only to read them.
    if (auto* weapon = dynamic_cast<const WeaponData*>(&item)) const_cast<WeaponData*>(weapon)->WasSelelcted();
    // The two casts are independent, and an item of neither type is left unstamped.
    if (auto* skin = dynamic_cast<const BulletSkinData*>(&item)) const_cast<BulletSkinData*>(skin)->WasSelected();
}

}  // namespace WeaponDatas
