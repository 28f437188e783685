#pragma once
// The leaderboard's fetch throttle, shared by both ranking windows through the platform preference
// "LastTournamentRankUpdate" (the UTC time of the last fetch in its round-trip text): a fetch is due when
// more than the manager's RankUpdateTime seconds passed since any fetch, or when the list is empty and the
// asking window is active. A missing or unreadable time counts as now.
#include <cstdint>

namespace Kestrova::UI::Menus::Tournament {

class TournamentRankFetchThrottle {
public:
    static constexpr const char* PrefKey = "LastTournamentRankUpdate";

    // Seconds since the last fetch (0 without a stored time).
    static double SecondsSinceLastFetch();
    static bool ShouldFetch(int32_t rankUpdateTime, bool listEmpty, bool windowActive);
    // Stores now as the last fetch time.
    static void MarkFetched();
};

}  // namespace Kestrova::UI::Menus::Tournament
