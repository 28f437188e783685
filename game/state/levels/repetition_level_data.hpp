#pragma once
// RepetitionLevelData: a mission slot played again and again, each play running one variant chosen
// from authored fixed and random variants by the number of wins and a seed. The same seed drives the
// mission's random layout, so a variant and its layout repeat until the level is won or skipped.
// Repetition levels never complete and their reward does not shrink on replay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/state/levels/mission_info.hpp"

// A variant of a repetition level.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual const LevelData::MissionInfo& MissionInfo() const = 0;
};

// A variant drawn at random, with a relative chance.
class RandomLevel : public Engine::ScriptableObject, public ILevel {
public:
    float Weight() const { return _weight; }
    const LevelData::MissionInfo& MissionInfo() const override { return _missionInfo; }
    LevelData::MissionInfo& MutableMissionInfo() { return _missionInfo; }
    void SetWeight(float weight) { _weight = weight; }

    static void Reflect(auto& t) {
        t.Field("_weight", &RandomLevel::_weight).Field("_missionInfo", &RandomLevel::_missionInfo);
    }

    float _weight = 1.0f;
    LevelData::MissionInfo _missionInfo;
};

// A variant played at one win count.
class FixedLevel : public Engine::ScriptableObject, public ILevel {
public:
    int32_t NumberOfWins() const { return _numberOfWins; }
    const LevelData::MissionInfo& MissionInfo() const override { return _missionInfo; }
    LevelData::MissionInfo& MutableMissionInfo() { return _missionInfo; }
    void SetNumberOfWins(int32_t wins) { _numberOfWins = wins; }

    static void Reflect(auto& t) {
        t.Field("_numberOfWins", &FixedLevel::_numberOfWins).Field("_missionInfo", &FixedLevel::_missionInfo);
    }

    int32_t _numberOfWins = 0;
    LevelData::MissionInfo _missionInfo;
};

class RepetitionLevelData : public LevelData {
public:
    static constexpr int32_t DefaultXPReward = 1;
    // A banned seed is replaced by itself XOR this, once.
    static constexpr int32_t BannedSeedMask = 12345;
    // Seeds the variant choice when the level's seed is 0: a generator seeded with 0 takes the clock,
    // which would change the variant on every evaluation.
    static constexpr int32_t ZeroSeedSubstitute = 0x5EED;

    virtual std::vector<RandomLevel*> RandomLevels() const;
    virtual std::vector<FixedLevel*> FixedLevels() const;
    // The part of the seed that changes from play to play: the win count.
    virtual int32_t RepetitionSeedVariation() const { return NumberOfWins(); }

    // (initial seed + variation) with 32-bit wrap-around; a banned result is XORed with 12345 once.
    int32_t RepetitionSeed() const;
    // The variant to play now, or absent without variants. Valid for the current call.
    const ILevel* CurrentLevel() const;
    // The choice of CurrentLevel for a given active scene name (empty for none).
    const ILevel* CurrentLevel(const std::string& activeSceneName) const;
    // Spent by the mission runtime on a lost mission: the next play runs the next variant.
    void Skip();

    const std::string& RawMapTitle() const { return _mapTitle; }
    int32_t InitialSeed() const { return _initialSeed; }
    const std::vector<int32_t>& BannedSeeds() const { return _bannedSeeds; }

    bool HasLevel() const override;
    bool IsSkipable() const override { return _skipable; }
    std::optional<std::string> MapTitle() const override;
    std::string BriefMenus() const override;
    const MissionInfo* CurrentMissionInfo() const override;
    std::string SceneName() const override;
    bool SceneryDetached() const override;
    std::string MissionCode() const override;
    RewardsData::Info MissionReward() const override { return BaseMissionReward(); }
    RewardsData::Info BaseMissionReward() const override;
    const WeaponDatas::IParams& WeaponRequirements() const override;
    std::vector<WeaponDatas::Category> AllowedWeaponCategories() const override;
    bool RequirementsBlockProgress() const override { return false; }
    int32_t EnergyCost() const override;
    Player::Powerup::Powerups RecommendedPowerup() const override;
    std::vector<const MissionInfo*> GetMissionInfos() const override;

    void OnEnable() override;

    static void Reflect(auto& t) {
        LevelData::Reflect(t);
        t.Field("_initialSeed", &RepetitionLevelData::_initialSeed)
            .Field("_mapTitle", &RepetitionLevelData::_mapTitle)
            .Field("_skipable", &RepetitionLevelData::_skipable)
            .Field("_bannedSeeds", &RepetitionLevelData::_bannedSeeds)
            .Field("_randomLevels", &RepetitionLevelData::_randomLevels)
            .Field("_fixedLevels", &RepetitionLevelData::_fixedLevels);
    }

    int32_t _initialSeed = 0;
    std::string _mapTitle;
    bool _skipable = true;
    std::vector<int32_t> _bannedSeeds;
    std::vector<Engine::Ref<RandomLevel>> _randomLevels;
    std::vector<Engine::Ref<FixedLevel>> _fixedLevels;
};
