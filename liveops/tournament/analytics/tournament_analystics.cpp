/*
 * Turns tournament moments into named parameter sets and passes them to the analytics manager
 * through one shared helper. Each public logging method fills a fresh parameter map and hands it
 * on with an event type, whose text comes from a switch. The two mission events also take the
 * selected weapon and the level descriptor at the moment of the call, so they describe the state
 * when they are logged. No state is kept between calls.
 */
#include "liveops/tournament/analytics/tournament_analystics.hpp"

#include "framework/analytics/analystic_manager.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace Analystics {

namespace {

using Type = TournamentAnalystics::TournamentEventType;
using Parameters = HVFramework::Services::Analystics::AnalysticParameters;

// The single way out to the manager for all the logging methods here. An event raised while no
// manager instance exists is dropped, not queued for later.
void Log(Type type, const Parameters& parameters) {
    using HVFramework::Services::Analystics::AnalysticManager;
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent(std::string(TournamentAnalystics::EventName(type)), parameters, false);
}

}  // namespace

// The returned views point at string literals, so they stay valid for the whole run. The texts are
// what the events are logged under, so changing one renames the event for whoever reads it.
std::string_view TournamentAnalystics::EventName(TournamentEventType type) {
    switch (type) {
        case Type::TournamentMissionStartedClicked: return "TournamentMissionStartedClicked";
        case Type::TournamentMissionStarted: return "TournamentMissionStarted";
        case Type::TournamentMissionFinished: return "TournamentMissionFinished";
        case Type::TournamentPinClicked: return "TournamentPinClicked";
        case Type::TournamentDifficultyChanged: return "TournamentDifficultyChanged";
        case Type::TournamentFinished: return "TournamentFinished";
        case Type::TournamentStarted: return "TournamentStarted";
        case Type::TournamentWeaponRewardReceived: return "TournamentWeaponRewardReceived";
        case Type::TournamentRegisteredName: return "TournamentRegisteredName";
        case Type::DestroyTournamentMod: return "DestroyTournamentMod";
        case Type::TournamentEnterModStore: return "TournamentEnterModStore";
    }
    // Reached only by a value outside the enumeration, for example one cast from the number 11.
    return "Unknown";
}

void TournamentAnalystics::TournamentEventEnded(const std::string& tournamentId, int32_t numberOfMissionPlayed) {
    Parameters parameters;
    parameters["TournamentId"] = tournamentId;
    parameters["PlayCount"] = numberOfMissionPlayed;
    Log(Type::TournamentFinished, parameters);
}

void TournamentAnalystics::TournamentRegisteredName(const std::string& tournamentId, const std::string& playerName) {
    Parameters parameters;
    parameters["TournamentId"] = tournamentId;
    parameters["PlayerName"] = playerName;
    Log(Type::TournamentRegisteredName, parameters);
}

void TournamentAnalystics::TournamentEventStart(const std::string& tournamentId) {
    Parameters parameters;
    parameters["TournamentId"] = tournamentId;
    Log(Type::TournamentStarted, parameters);
}

// The unnamed parameter keeps the caller's description in the signature, while the descriptor sent
// is built from `level`.
void TournamentAnalystics::TournamentMissionStarted(const TournamentLevelFacts& level, const std::string& tournamentId,
                                                    const std::string& /*levelDesc*/, int32_t difficultyLevel,
                                                    int32_t playCount, int32_t playCountTotal, int32_t userTotalScore,
                                                    int32_t rankPosition) {
    Parameters parameters;
    parameters["Weapon"] = KestrovaAnalystics::SelectedWeaponText();
    parameters["TournamentId"] = tournamentId;
    parameters["DifficultyLevel"] = difficultyLevel;
    // "Points" carries the user's total score here; the mission-finished event fills the same key
    // from its own `points` argument.
    parameters["Points"] = userTotalScore;
    parameters["RankingPosition"] = rankPosition;
    parameters["LevelDesc"] = GetTournamentLevelDesc(level);
    // The play count goes out as the order of the level, next to the total under its own key.
    parameters["LevelOrder"] = playCount;
    parameters["LevelOrderTotoal"] = playCountTotal;
    Log(Type::TournamentMissionStarted, parameters);
}

void TournamentAnalystics::TournamentMissionFinished(const TournamentLevelFacts& level, int32_t difficultyLevel,
                                                     int32_t score, int32_t time, const std::string& failMessage,
                                                     const std::string& tournamentId, bool status, int32_t points,
                                                     int32_t rankPosition, int32_t playCount, int32_t playCountTotal) {
    Parameters parameters;
    parameters["Weapon"] = KestrovaAnalystics::SelectedWeaponText();
    parameters["LevelDesc"] = GetTournamentLevelDesc(level);
    parameters["DifficultyLevel"] = difficultyLevel;
    // "Score" and "Points" are separate arguments with separate keys; both are int32_t, so
    // swapping them at a call site would still compile.
    parameters["Score"] = score;
    parameters["TimeLeftForCurrentSubEvent"] = time;
    parameters["FailMessage"] = failMessage;
    // Sent as text, not as a boolean: true gives "Won" and false gives "Lose".
    parameters["Status"] = status ? "Won" : "Lose";
    parameters["TournamentId"] = tournamentId;
    parameters["Points"] = points;
    parameters["RankingPosition"] = rankPosition;
    parameters["LevelOrder"] = playCount;
    parameters["LevelOrderTotal"] = playCountTotal;
    Log(Type::TournamentMissionFinished, parameters);
}

}  // namespace Analystics
