#pragma once
// The first difficulty the tournament's home windows pick: the last of the week's levels whose weapon
// requirement (damage) the profile's best owned weapon meets with its upgraded damage, else 0. The menu
// also asks the difficulty to be unlocked.
#include <cstdint>

class TournamentManager;

namespace Kestrova::UI::Menus::Tournament {

int32_t FirstTournamentDifficulty(const TournamentManager& manager, bool unlockedOnly);

}  // namespace Kestrova::UI::Menus::Tournament
