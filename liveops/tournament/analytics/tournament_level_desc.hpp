#pragma once
// The tournament level descriptor of the analytics vocabulary, "<scenery>_<level key>_<difficulty
// key>_<NNN>": the scenery's number text, the tournament level's difficulty key, the analytics key of
// the difficulty its current mission is played at, and the tournament's total play count in at least
// three digits. Built here rather than beside the other level descriptors because only the live events
// know tournament levels; the caller hands over the facts.
#include <cstdint>
#include <string>

class SceneryData;

namespace Analystics {

struct TournamentLevelFacts {
    // The level's scenery; none gives "None" in its place.
    const SceneryData* scenery = nullptr;
    // The level's own difficulty key (its DifficultyAnalysticsKey).
    std::string levelDifficultyKey;
    // The AnalysticsKey of the difficulty data the level gives for its current mission.
    std::string missionDifficultyKey;
    // The tournament's total play count.
    int32_t totalPlayCount = 0;
};

std::string GetTournamentLevelDesc(const TournamentLevelFacts& level);

}  // namespace Analystics
