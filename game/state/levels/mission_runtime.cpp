/*
 * Picks a layout seed by level kind, giving 0 when a flagged level is not actually a
 * RepetitionLevelData.
 */
#include "game/state/levels/mission_runtime.hpp"

#include "game/state/levels/repetition_level_data.hpp"

namespace Mission {

int32_t RandomMissionSeed(const LevelData& level) {
    if (!level.IsRepetition() && !level.IsTimeEvent()) return 0;
    auto* repetition = dynamic_cast<const RepetitionLevelData*>(&level);
    return repetition ? repetition->RepetitionSeed() : 0;
}

}  // namespace Mission
