#pragma once
// The level kinds of one mission on their shared base SingleMissionLevelData: NormalLevelData (a
// campaign mission of a region) and SpecialLevelData (a special mission with its own picture, A/B
// variants and a weapon rule that blocks progress); and DailyMissionData (declared; every mission
// operation raises NotImplementedError).
#include <string>
#include <vector>

#include "game/state/levels/mission_info.hpp"

// A level of exactly one mission: what the level tells of its mission it reads from its `MissionInfo`.
// A kind gives its replay reduction, its base energy cost and its base reward, and changes what its
// own rules change (the A/B scene, the allowed weapons).
class SingleMissionLevelData : public LevelData {
public:
    const MissionInfo& Info() const { return _missionInfo; }
    MissionInfo& Info() { return _missionInfo; }

    std::optional<std::string> MapTitle() const override { return std::nullopt; }
    const MissionInfo* CurrentMissionInfo() const override { return &_missionInfo; }
    std::string SceneName() const override { return _missionInfo.SceneName(); }
    bool SceneryDetached() const override { return _missionInfo.SceneryDetaced(); }
    std::string MissionCode() const override { return _missionInfo.MissionCode(); }
    // The base reward, reduced once the level is completed.
    RewardsData::Info MissionReward() const override;
    const WeaponDatas::IParams& WeaponRequirements() const override { return _missionInfo.WeaponRequirements(); }
    std::vector<WeaponDatas::Category> AllowedWeaponCategories() const override {
        return _missionInfo.AllowedWeaponCategories();
    }
    // The kind's base cost plus the mission's bias, saturated to 32 bits.
    int32_t EnergyCost() const override;
    Player::Powerup::Powerups RecommendedPowerup() const override { return _missionInfo.RecommendedPowerup(); }
    std::vector<const MissionInfo*> GetMissionInfos() const override { return {&_missionInfo}; }

    void OnEnable() override;

    static void Reflect(auto& t) {
        LevelData::Reflect(t);
        t.Field("_missionInfo", &SingleMissionLevelData::_missionInfo);
    }

protected:
    // The factor a completed level's reward is multiplied by.
    virtual double ReplayReduction() const = 0;
    virtual int32_t BaseEnergyCost() const = 0;
    // An authored XP reward, or the kind's default where none (0) is authored.
    static int32_t XPOrDefault(int32_t authored, int32_t fallback) { return authored != 0 ? authored : fallback; }

    MissionInfo _missionInfo;
};

class NormalLevelData : public SingleMissionLevelData {
public:
    // Single precision on purpose: 0.1f widened is just above 0.1, so a replay of 5 hard currency
    // rounds to 1 where a special level's exact 0.1 rounds the half to 0.
    static constexpr float ReplayRewardReduction = 0.1f;
    static constexpr int32_t DefaultXPReward = 1;

    RewardsData::Info BaseMissionReward() const override;
    bool RequirementsBlockProgress() const override { return false; }

protected:
    double ReplayReduction() const override { return static_cast<double>(ReplayRewardReduction); }
    int32_t BaseEnergyCost() const override { return 1; }
};

class SpecialLevelData : public SingleMissionLevelData {
public:
    static constexpr double ReplayRewardReduction = 0.1;
    static constexpr int32_t DefaultXPReward = 2;

    bool MustUseKestrova() const { return _mustUseKestrova; }
    void SetMustUseKestrova(bool value) { _mustUseKestrova = value; }
    // The picture's name: the A/B one at the context's variant index when there is one, else the plain.
    std::string PictureName() const;
    // The level's picture on the special-operations page (a texture name, by PictureName).
    std::string Picture() const { return PictureName(); }

    // The A/B choice applies while the game runs, the A/B list exists and the index lies within it.
    std::string SceneName() const override;
    std::string MissionCode() const override;
    RewardsData::Info BaseMissionReward() const override;
    std::vector<WeaponDatas::Category> AllowedWeaponCategories() const override;
    bool RequirementsBlockProgress() const override { return true; }

    static void Reflect(auto& t) {
        SingleMissionLevelData::Reflect(t);
        t.Field("_pictureName", &SpecialLevelData::_pictureName)
            .Field("_abPictureNames", &SpecialLevelData::_abPictureNames)
            .Field("MustUseKestrova", &SpecialLevelData::_mustUseKestrova);
    }

protected:
    double ReplayReduction() const override { return ReplayRewardReduction; }
    int32_t BaseEnergyCost() const override { return 2; }

    std::string _pictureName;
    std::vector<std::string> _abPictureNames;
    bool _mustUseKestrova = false;
};

class DailyMissionData : public LevelData {
public:
    std::optional<std::string> MapTitle() const override;
    std::string Title() const override;
    std::string BriefMenus() const override;
    const MissionInfo* CurrentMissionInfo() const override;
    std::string SceneName() const override;
    bool SceneryDetached() const override;
    std::string MissionCode() const override;
    RewardsData::Info MissionReward() const override;
    RewardsData::Info BaseMissionReward() const override;
    const WeaponDatas::IParams& WeaponRequirements() const override;
    std::vector<WeaponDatas::Category> AllowedWeaponCategories() const override;
    bool RequirementsBlockProgress() const override;
    int32_t EnergyCost() const override;
    Player::Powerup::Powerups RecommendedPowerup() const override;
    std::vector<const MissionInfo*> GetMissionInfos() const override;

    static void Reflect(auto& t) { LevelData::Reflect(t); }
};
