#pragma once
// The narrow interfaces the mission runtime implements for the game state: the controller of the
// running mission (records a win or a loss on its level) and the random-mission controller (spends a
// skip). The seeding rule of random missions lives here so both sides agree on it.
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"

class LevelData;

namespace Mission {

class ILevelController {
public:
    virtual ~ILevelController() = default;
    // The level being played (the hub's current level); valid for the current call.
    virtual LevelData* GetLevelData() const = 0;
    // Sets RecentHeadshots, pays MissionReward (read before the level's Win, so a first win pays the
    // full reward), calls the level's Win and saves.
    virtual void Win(bool showKillCam) = 0;
    // Sets RecentHeadshots and calls the level's Fail unless the loss came from cheating.
    virtual void SetFail(const std::string& failMessage, bool isCheat) = 0;
    // Raised when the win flow or the lost screen has begun.
    virtual Engine::Event<>& LevelEndedEvent() = 0;
    // Raised when the mission was won, after rewards and saving.
    virtual Engine::Event<>& OnWinEvent() = 0;
};

class IRandomLevelController {
public:
    virtual ~IRandomLevelController() = default;
    // Spends one skip item, skips the level's variant and plays the level again.
    virtual void PerformSkip() = 0;
};

// The seed of a mission's random layout: the repetition seed for repetition and time-event levels,
// otherwise 0.
int32_t RandomMissionSeed(const LevelData& level);

}  // namespace Mission
