#pragma once
// TournamentDifficultyData: one difficulty of a tournament mission: the points that win a run, the
// points per scoring hit, the wind and distance settings, and the week score that unlocks it.
#include <cstdint>
#include <string>

#include "engine/resources/resources.hpp"

class TournamentDifficultyData : public Engine::ScriptableObject {
public:
    const std::string& DifficultyNameKey() const { return _difficultyNameKey; }
    std::string DifficultyName() const;
    int32_t TargetScore() const { return _levelTargetScore; }
    int32_t UnlockScore() const { return _unlockScore; }
    int32_t ScorePerKill() const { return _scorePerKill; }
    int32_t MinWindVariation() const { return _minWindVariation; }
    int32_t MaxWindVariation() const { return _maxWindVariation; }
    // Above 0 it also switches ballistics on for the run.
    int32_t DistanceFactor() const { return _distanceFactor; }
    const std::string& AnalysticsKey() const { return _analyticsKey; }

    // The tournament manager's week score reaches the unlock score (unsynced run points included).
    bool Unlocked() const;
    // max(0, UnlockScore - week score).
    int32_t UnlockScoreNeed() const;

    static void Reflect(auto& t) {
        t.Field("_difficultyNameKey", &TournamentDifficultyData::_difficultyNameKey)
            .Field("_levelTargetScore", &TournamentDifficultyData::_levelTargetScore)
            .Field("_unlockScore", &TournamentDifficultyData::_unlockScore)
            .Field("_scorePerKill", &TournamentDifficultyData::_scorePerKill)
            .Field("_minWindVariation", &TournamentDifficultyData::_minWindVariation)
            .Field("_maxWindVariation", &TournamentDifficultyData::_maxWindVariation)
            .Field("_spawnInterval", &TournamentDifficultyData::_spawnInterval)
            .Field("_distanceFactor", &TournamentDifficultyData::_distanceFactor)
            .Field("_analyticsKey", &TournamentDifficultyData::_analyticsKey);
    }

    std::string _difficultyNameKey;
    int32_t _levelTargetScore = 0;
    int32_t _unlockScore = 0;
    int32_t _scorePerKill = 0;
    int32_t _minWindVariation = 0;
    int32_t _maxWindVariation = 0;
    int32_t _spawnInterval = 0;
    int32_t _distanceFactor = 0;
    std::string _analyticsKey;
};
