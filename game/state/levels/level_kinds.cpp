/*
 * Answers queries about a level's mission from its one MissionInfo, or throws for a daily mission.
 * For a reward, the shared base asks the kind for its amounts and scales them if the level is
 * completed; for energy, it adds the mission's bias to the kind's cost. Special levels also pick
 * scene, code and picture from A/B lists, at an index the level context gives on each call.
 */
#include "game/state/levels/level_kinds.hpp"

#include <algorithm>
#include <limits>

#include "game/state/levels/level_context.hpp"

namespace {

// Adds in 64 bits so the sum can't overflow before the clamp: bias 2147483647 on base 2 gives
// 2147483647. Negative results stand: -3 on 1 gives -2.
int32_t CostWithBias(int32_t bias, int32_t base) {
    int64_t cost = static_cast<int64_t>(bias) + base;
    return static_cast<int32_t>(std::clamp<int64_t>(cost, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The A/B entry of a list at the context's variant index, when the game runs, the mission has A/B
// codes and the index lies within `list`; else the plain value.
std::string ABChoice(const LevelData::MissionInfo& info, const std::vector<std::string>& list, const std::string& plain) {
    const Levels::ILevelContext& context = Levels::LevelContext();
    // The mission-code list is the gate whichever list is asked for: a mission with A/B scenes but
    // no A/B codes keeps its plain scene.
    if (!context.IsGameRunning() || info.ABMissionCodes().empty()) return plain;
    int index = context.RegionResorting();
    // A negative index must be ruled out before the cast to size_t, which would make it huge. The
    // lists may differ in length: at index 2, three codes and two scenes give the A/B code with
    // the plain scene.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return plain;
    return list[static_cast<size_t>(index)];
}

}  // namespace

// Depends on completion at the moment of the call, so the full first reward must be read before
// the win is recorded.
RewardsData::Info SingleMissionLevelData::MissionReward() const {
    RewardsData::Info base = BaseMissionReward();
    return IsCompleted() ? base * ReplayReduction() : base;
}

int32_t SingleMissionLevelData::EnergyCost() const { return CostWithBias(_missionInfo.EnergyCostBias(), BaseEnergyCost()); }

void SingleMissionLevelData::OnEnable() {
    LevelData::OnEnable();
    _missionInfo.OnEnable();
}

RewardsData::Info NormalLevelData::BaseMissionReward() const {
    const RewardsData::Info& r = _missionInfo.MissionReward();
    return RewardsData::Info(r.RawSoftCurrency(), r.HardCurrency(), r.Energy(), XPOrDefault(r.XP(), DefaultXPReward));
}

std::string SpecialLevelData::PictureName() const {
    // Unlike ABChoice, this tests neither the running game nor the mission codes, so the picture
    // can be an A/B one while scene and code are plain.
    if (_abPictureNames.empty()) return _pictureName;
    int index = Levels::LevelContext().RegionResorting();
    if (index < 0 || static_cast<size_t>(index) >= _abPictureNames.size()) return _pictureName;
    return _abPictureNames[static_cast<size_t>(index)];
}

std::string SpecialLevelData::SceneName() const {
    return ABChoice(_missionInfo, _missionInfo.ABSceneNames(), _missionInfo.SceneName());
}

std::string SpecialLevelData::MissionCode() const {
    return ABChoice(_missionInfo, _missionInfo.ABMissionCodes(), _missionInfo.MissionCode());
}

// Carries the A/B soft currency, which a normal level's reward leaves out; an authored XP of 0
// becomes 2 here and 1 there.
RewardsData::Info SpecialLevelData::BaseMissionReward() const {
    const RewardsData::Info& r = _missionInfo.MissionReward();
    return RewardsData::Info(r.RawSoftCurrency(), r.RawABSoftCurrency(), r.HardCurrency(), r.Energy(),
                             XPOrDefault(r.XP(), DefaultXPReward));
}

std::vector<WeaponDatas::Category> SpecialLevelData::AllowedWeaponCategories() const {
    if (_mustUseKestrova) return {WeaponDatas::Category::KestrovaRifle};
    return _missionInfo.AllowedWeaponCategories();
}

namespace {
[[noreturn]] void Unsupported(const char* operation) {
    throw NotImplementedError(std::string("DailyMissionData.") + operation + " is not supported");
}
}  // namespace

std::optional<std::string> DailyMissionData::MapTitle() const { Unsupported("MapTitle"); }
std::string DailyMissionData::Title() const { Unsupported("Title"); }
std::string DailyMissionData::BriefMenus() const { Unsupported("BriefMenus"); }
// Throws instead of answering null, so a null check on the result doesn't cover daily missions.
const LevelData::MissionInfo* DailyMissionData::CurrentMissionInfo() const { Unsupported("CurrentMissionInfo"); }
std::string DailyMissionData::SceneName() const { Unsupported("SceneName"); }
bool DailyMissionData::SceneryDetached() const { Unsupported("SceneryDetached"); }
std::string DailyMissionData::MissionCode() const { Unsupported("MissionCode"); }
RewardsData::Info DailyMissionData::MissionReward() const { Unsupported("MissionReward"); }
RewardsData::Info DailyMissionData::BaseMissionReward() const { Unsupported("BaseMissionReward"); }
const WeaponDatas::IParams& DailyMissionData::WeaponRequirements() const { Unsupported("WeaponRequirements"); }
std::vector<WeaponDatas::Category> DailyMissionData::AllowedWeaponCategories() const {
    Unsupported("AllowedWeaponCategories");
}
bool DailyMissionData::RequirementsBlockProgress() const { Unsupported("RequirementsBlockProgress"); }
int32_t DailyMissionData::EnergyCost() const { Unsupported("EnergyCost"); }
Player::Powerup::Powerups DailyMissionData::RecommendedPowerup() const { Unsupported("RecommendedPowerup"); }
std::vector<const LevelData::MissionInfo*> DailyMissionData::GetMissionInfos() const {
    Unsupported("GetMissionInfos");
}
