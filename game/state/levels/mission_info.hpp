#pragma once
// LevelData::MissionInfo: the authored record of one mission: its scene, mission code, reward, weapon
// requirements and allowed category, energy-cost bias, recommended power-up, lent weapon and A/B
// variants. Every level kind embeds one (a repetition level one per variant).
#include <string>
#include <vector>

#include "game/state/authored_record.hpp"
#include "game/state/levels/level_data.hpp"

namespace User {
class Inventory;
}
namespace WeaponDatas {
class WeaponData;
}

class LevelData::MissionInfo {
public:
    bool OverrideAlways() const { return _overrideAlways; }
    void SetOverrideAlways(bool value) { _overrideAlways = value; }
    bool OverrideIsUpgraded() const { return _overrideIsUpgraded; }
    void SetOverrideIsUpgraded(bool value) { _overrideIsUpgraded = value; }
    const std::string& SceneName() const { return _sceneName; }
    const std::string& WeaponOverrideId() const { return _weaponOverrideId; }
    bool SceneryDetaced() const { return _sceneryDetached; }
    const std::string& MissionCode() const { return _missionCode; }
    const WeaponDatas::Params& WeaponRequirements() const { return _weaponRequirements; }
    const WeaponDatas::Params& RawWeaponRequirements() const { return _weaponRequirements; }
    int32_t EnergyCostBias() const { return _energyCostBias; }
    Player::Powerup::Powerups RecommendedPowerup() const { return _recommendedPowerup; }
    bool SceneryShared() const { return _sceneryShared; }
    const std::vector<std::string>& ABMissionCodes() const { return _abMissionCodes; }

    virtual ~MissionInfo() = default;
    virtual const std::vector<std::string>& ABSceneNames() const { return _abSceneNames; }
    virtual const RewardsData::Info& MissionReward() const { return _missionReward; }
    // A new list holding the one authored category (also when it is None).
    virtual std::vector<WeaponDatas::Category> AllowedWeaponCategories() const { return {_allowedWeaponCatagories}; }
    // Called by the owning level when it is enabled.
    virtual void OnEnable() {}

    // The weapon of that unique id in the given inventory (the player's), or absent when the id is
    // empty, there is no inventory, or the item is not a weapon. Valid for the current call.
    WeaponDatas::WeaponData* WeaponOverride(const User::Inventory* inventory) const;
    // The same through the player's inventory of the level context (game/state/levels/level_context.hpp).
    WeaponDatas::WeaponData* WeaponOverride() const;

    bool _overrideAlways = false;
    bool _overrideIsUpgraded = false;
    std::string _sceneName;
    std::string _weaponOverrideId;
    bool _sceneryDetached = false;
    std::string _missionCode;
    RewardsData::Info _missionReward;
    WeaponDatas::Params _weaponRequirements;
    int32_t _energyCostBias = 0;
    WeaponDatas::Category _allowedWeaponCatagories = WeaponDatas::Category::None;
    Player::Powerup::Powerups _recommendedPowerup = Player::Powerup::Powerups::None;
    bool _sceneryShared = true;
    std::vector<std::string> _abMissionCodes;
    std::vector<std::string> _abSceneNames;
};

namespace Engine {
// Authored as {"_sceneName": "Mission1", "_missionCode": "M1", "_missionReward": {...}, ...}; a bad member
// fails the record, which keeps its defaults, with one error line naming the member.
template <>
struct FieldIO<LevelData::MissionInfo> {
    using T = LevelData::MissionInfo;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    static void Copy(T& target, const T& source, const RemapFunction& remap);
};
}  // namespace Engine
