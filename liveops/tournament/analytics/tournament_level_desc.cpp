/*
 * Formats the descriptor text that the tournament's mission events send.
 */
#include "liveops/tournament/analytics/tournament_level_desc.hpp"

#include <fmt/format.h>

#include "game/state/regions/scenery_data.hpp"

namespace Analystics {

std::string GetTournamentLevelDesc(const TournamentLevelFacts& level) {
    // Without scenery, keys "a" and "b" and a count of 7 give "None_a_b_007"; a count of 1234
    // keeps all four digits.
    return fmt::format("{}_{}_{}_{:03}", level.scenery ? level.scenery->GetSceneryIndex() : std::string("None"),
                       level.levelDifficultyKey, level.missionDifficultyKey, level.totalPlayCount);
}

}  // namespace Analystics
