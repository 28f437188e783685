#pragma once
// The tournament's levels: a repeatable level whose random missions each carry a difficulty, and a
// random mission entry that names its own difficulty.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"

class TournamentRepetitionLevelData : public RepetitionLevelData {
public:
    const std::string& DifficultyAnalysticsKey() const { return _difficultyAnalysticsKey; }
    const std::vector<Engine::Ref<TournamentDifficultyData>>& Difficulties() const { return _difficulties; }

    // The difficulty of the first random entry (within the difficulty list) whose mission plays the
    // same scene as `missionInfo`; none when no entry does.
    TournamentDifficultyData* GetDifficultyData(const LevelData::MissionInfo& missionInfo) const;
    // The difficulty of the current variant's mission; none without one.
    TournamentDifficultyData* DifficultyData() const;

    bool RequirementsBlockProgress() const override { return false; }
    // The tournament manager's runs started over all weeks, so every started run draws a new mission.
    int32_t RepetitionSeedVariation() const override;

    static void Reflect(auto& t) {
        RepetitionLevelData::Reflect(t);
        t.Field("_difficulties", &TournamentRepetitionLevelData::_difficulties)
            .Field("_difficultyAnalysticsKey", &TournamentRepetitionLevelData::_difficultyAnalysticsKey);
    }

    std::vector<Engine::Ref<TournamentDifficultyData>> _difficulties;
    std::string _difficultyAnalysticsKey;
};

class TournamentSingleRepetitionLevelData : public RandomLevel {
public:
    TournamentDifficultyData* Difficulty() const { return _difficulty.get(); }
    static void Reflect(auto& t) {
        RandomLevel::Reflect(t);
        t.Field("_difficulty", &TournamentSingleRepetitionLevelData::_difficulty);
    }
    Engine::Ref<TournamentDifficultyData> _difficulty;
};
