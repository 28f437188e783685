/*
 * Keeps a log and a point total of scoring calls, and hands the mods either an installed run or
 * the built-in recorder.
 */
#include "mods/kinds/tournament_run.hpp"

#include "game/mission/level_controller.hpp"

namespace Player::Mod {

namespace {
RecordingTournamentInGameController gBuiltIn;
ITournamentInGameController* gInstalled = nullptr;
}  // namespace

void RecordingTournamentInGameController::Scored(int32_t score, float delay, bool useScore) {
    LevelController* controller = LevelController::Instance();
    const bool counted = controller && controller->State() == LevelController::LevelState::Sniping;
    scores.push_back({score, delay, useScore, counted});
    // With the default scorePerKill, a score of 50 adds 50 when useScore is true and 1 when it is
    // false.
    if (counted) points += useScore ? score : scorePerKill;
}

ITournamentInGameController& TournamentInGameInstance() { return gInstalled ? *gInstalled : gBuiltIn; }

void SetTournamentInGameInstance(ITournamentInGameController* run) { gInstalled = run; }

}  // namespace Player::Mod
