#include "liveops/tournament/analytics/tournament_analystics.hpp"

#include "framework/analytics/analystic_manager.hpp"

using HVFramework::Services::Analystics::AnalysticManager;

void TournamentAnalystics::TournamentFinished(const std::string& tournamentId, int32_t playCount) {
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent("TournamentFinished", {{"TournamentId", tournamentId}, {"PlayCount", playCount}}, false);
}
