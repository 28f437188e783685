#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentScreen: the tabs of the tournament's ranking window.
#include <cstdint>

namespace Kestrova::UI::Menus::Tournament {

enum class UITournamentScreen : int32_t { Ranking = 0, MileStone = 1, Clan = 2 };

}  // namespace Kestrova::UI::Menus::Tournament

namespace Kestrova::UI::Menus::Tournament {

// The tab the ranking window opens on at its next showing (Ranking at start); the showing sets it back
// to Ranking. Class-wide, so it survives scene changes.
inline UITournamentScreen& RankWindowDefaultScreen() {
    static UITournamentScreen screen = UITournamentScreen::Ranking;
    return screen;
}

}  // namespace Kestrova::UI::Menus::Tournament
