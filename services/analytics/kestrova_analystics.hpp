#pragma once
// KestrovaAnalystics: the game's analytics vocabulary for missions. Each event goes to the analytics
// manager (absent manager: nowhere). Region and type text: "Unlinked" without a region; the region's
// number and the repetition prefix of the level's number for a repetition level; else the region's
// number and the first letter of the level type's name ("3_N"). Level number text: three digits of the
// wins for repetition, time-event, tournament and daily levels, of the level's number otherwise.
#include <string>

#include "game/mission/mission_neighbours.hpp"

class LevelData;

class KestrovaAnalystics final : public Mission::ILevelAnalytics {
public:
    // Logged only for levels that belong to a region.
    void StartLevel(LevelData& level) override;
    void WinLevel(LevelData& level) override;
    // Logged only for levels that belong to a region; an empty message is sent as "None".
    void LoseLevel(LevelData& level, const std::string& failMessage) override;
    void LogOfferPrint(WeaponDatas::WeaponData& offer, WeaponOfferSource source) override;

    // "Neg" below 0, "R" for 0, "M" for 1, the number itself above.
    static std::string GetRepetitionPrefix(int number);
    static std::string GetRegionAndType(const LevelData& level);
    static std::string GetLevelNumber(const LevelData& level);

    // Puts the one instance behind the mission runtime's analytics face for this run.
    static void Install();
};
