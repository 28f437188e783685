/*
 * Picks a starting difficulty index by comparing the best owned weapon's damage with each level's
 * requirement.
 */
#include "liveops/tournament/ui/tournament_difficulty_choice.hpp"

#include <vector>

#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace Kestrova::UI::Menus::Tournament {

int32_t FirstTournamentDifficulty(const TournamentManager& manager, bool unlockedOnly) {
    const WeaponDatas::WeaponData* best = App::User() ? App::User()->BestWeaponOwned() : nullptr;
    int32_t selected = 0;
    // Index 0 is also the fallback, so a result of 0 does not prove that level 0 is affordable or
    // unlocked.
    if (!best) return selected;
    const float damage = best->UpgradeParams().Damage();
    const std::vector<LevelData*> levels = manager.Levels();
    for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i) {
        if (!levels[i] || levels[i]->WeaponRequirements().Damage() > damage) continue;
        if (unlockedOnly) {
            const TournamentDifficultyData* record = manager.GetDifficultyData(i);
            if (!record || !record->Unlocked()) continue;
        }
        // The scan goes on, so the last match wins: damage 50 against requirements 10, 40, 60, 45
        // gives 3.
        selected = i;
    }
    return selected;
}

}  // namespace Kestrova::UI::Menus::Tournament
