/*
 * Passes each question straight to the weapon it is given and keeps no state, so one instance can
 * serve all weapons and answers are always current.
 */
#include "game/state/bundles/weapon_data_bundle_facts.hpp"

#include "game/state/weapons/weapon_data.hpp"

std::vector<std::string> WeaponDataBundleFacts::AllPartPrefabsNames(const WeaponDatas::WeaponData& weapon) const {
    return weapon.AllPartPrefabsNames();
}

System::DateTime WeaponDataBundleFacts::LastTimeUsed(const WeaponDatas::WeaponData& weapon) const {
    return weapon.LastTimeUsed();
}

bool WeaponDataBundleFacts::WasRecentlyViewed(const WeaponDatas::WeaponData& weapon) const {
    return weapon.WasRecentlyViewed();
}
