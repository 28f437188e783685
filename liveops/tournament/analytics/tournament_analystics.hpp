#pragma once
// TournamentAnalystics: the tournament's moments as analytics events: the end of a week, a registered
// player name, the first mission of a week, and the start and end of every tournament mission. Each
// builds its parameters in a fixed order and logs through the analytics manager (nothing without one),
// never as a one-time event. Keys are kept letter for letter, "LevelOrderTotoal" of the mission start
// included: the dashboards read them so.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "liveops/tournament/analytics/tournament_level_desc.hpp"

namespace Analystics {

class TournamentAnalystics {
public:
    TournamentAnalystics() = delete;

    // An event's name is its value's name.
    enum class TournamentEventType : int32_t {
        TournamentMissionStartedClicked = 0,
        TournamentMissionStarted = 1,
        TournamentMissionFinished = 2,
        TournamentPinClicked = 3,
        TournamentDifficultyChanged = 4,
        TournamentFinished = 5,
        TournamentStarted = 6,
        TournamentWeaponRewardReceived = 7,
        TournamentRegisteredName = 8,
        DestroyTournamentMod = 9,
        TournamentEnterModStore = 10,
    };
    static std::string_view EventName(TournamentEventType type);

    // "TournamentFinished": the week `tournamentId` ended after `numberOfMissionPlayed` missions.
    static void TournamentEventEnded(const std::string& tournamentId, int32_t numberOfMissionPlayed);
    // "TournamentRegisteredName" after the server took the player's name.
    static void TournamentRegisteredName(const std::string& tournamentId, const std::string& playerName);
    // "TournamentStarted": the week's first mission starts.
    static void TournamentEventStart(const std::string& tournamentId);
    // "TournamentMissionStarted" with the selected weapon's text and the level's descriptor; the
    // caller's own `levelDesc` is not sent.
    static void TournamentMissionStarted(const TournamentLevelFacts& level, const std::string& tournamentId,
                                         const std::string& levelDesc, int32_t difficultyLevel, int32_t playCount,
                                         int32_t playCountTotal, int32_t userTotalScore, int32_t rankPosition);
    // "TournamentMissionFinished"; `time` is the run's remaining whole seconds, `status` whether the run
    // reached its target ("Won", else "Lose").
    static void TournamentMissionFinished(const TournamentLevelFacts& level, int32_t difficultyLevel, int32_t score,
                                          int32_t time, const std::string& failMessage, const std::string& tournamentId,
                                          bool status, int32_t points, int32_t rankPosition, int32_t playCount,
                                          int32_t playCountTotal);
};

}  // namespace Analystics
