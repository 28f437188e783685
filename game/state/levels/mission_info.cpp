/*
 * Loads and copies mission records and finds the weapon a mission lends. A load fills a local
 * record, range-checks its two enums and only then hands it over, so a failure at any step leaves
 * the caller's record as it was. The weapon is stored as an id and looked up in an inventory on
 * each call.
 */
#include "game/state/levels/mission_info.hpp"

#include "game/state/items/item_kinds.hpp"
#include "game/state/levels/level_context.hpp"
#include "game/state/user/inventory.hpp"

WeaponDatas::WeaponData* LevelData::MissionInfo::WeaponOverride(const User::Inventory* inventory) const {
    if (_weaponOverrideId.empty() || !inventory) return nullptr;
    return dynamic_cast<WeaponDatas::WeaponData*>(inventory->FindUniqueId(_weaponOverrideId));
}

WeaponDatas::WeaponData* LevelData::MissionInfo::WeaponOverride() const {
    return WeaponOverride(Levels::LevelContext().PlayerInventory());
}

namespace Engine {

bool FieldIO<LevelData::MissionInfo>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    T read;
    using AuthoredRecord::Member;
    // The chain stops at the first failure, so the error tells of one member only. The object
    // check must come first, since the member reads rely on it. The keys are the data format: the
    // spelling "_allowedWeaponCatagories" has to match the authored files.
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_overrideAlways", read._overrideAlways, ctx, error) ||
        !Member(j, "_overrideIsUpgraded", read._overrideIsUpgraded, ctx, error) ||
        !Member(j, "_sceneName", read._sceneName, ctx, error) ||
        !Member(j, "_weaponOverrideId", read._weaponOverrideId, ctx, error) ||
        !Member(j, "_sceneryDetached", read._sceneryDetached, ctx, error) ||
        !Member(j, "_missionCode", read._missionCode, ctx, error) ||
        !Member(j, "_missionReward", read._missionReward, ctx, error) ||
        !Member(j, "_weaponRequirements", read._weaponRequirements, ctx, error) ||
        !Member(j, "_energyCostBias", read._energyCostBias, ctx, error) ||
        !Member(j, "_allowedWeaponCatagories", read._allowedWeaponCatagories, ctx, error) ||
        !Member(j, "_recommendedPowerup", read._recommendedPowerup, ctx, error) ||
        !Member(j, "_sceneryShared", read._sceneryShared, ctx, error) ||
        !Member(j, "_abMissionCodes", read._abMissionCodes, ctx, error) ||
        !Member(j, "_abSceneNames", read._abSceneNames, ctx, error))
        return false;
    auto category = static_cast<int32_t>(read._allowedWeaponCatagories);
    // Pistol is the upper bound, so a category numbered above it is refused until this test
    // changes.
    if (category < 0 || category > static_cast<int32_t>(WeaponDatas::Category::Pistol)) {
        error = "_allowedWeaponCatagories: " + std::to_string(category) + " is not a weapon category";
        return false;
    }
    auto powerup = static_cast<int32_t>(read._recommendedPowerup);
    // None is 4 and passes; -1 and 5 fail.
    if (powerup < 0 || powerup > static_cast<int32_t>(Player::Powerup::Powerups::None)) {
        error = "_recommendedPowerup: " + std::to_string(powerup) + " is not a power-up";
        return false;
    }
    out = std::move(read);
    return true;
}

void FieldIO<LevelData::MissionInfo>::Copy(T& target, const T& source, const RemapFunction& remap) {
    RewardsData::Info reward;
    FieldIO<RewardsData::Info>::Copy(reward, source._missionReward, remap);
    target = source;
    // The reward goes in after the whole-record assignment, which would otherwise overwrite the
    // remapped copy. The remap reaches only the reward; the other members are plain copies.
    target._missionReward = std::move(reward);
}

}  // namespace Engine
