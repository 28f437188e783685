/*
 * Limits leaderboard fetches by a UTC time kept in the player preferences, which MarkFetched
 * writes and ShouldFetch reads back through SecondsSinceLastFetch.
 */
#include "liveops/tournament/ui/tournament_rank_fetch_throttle.hpp"

#include <optional>
#include <string>

#include "engine/app/player_prefs.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/system/date_time.hpp"

namespace Kestrova::UI::Menus::Tournament {

double TournamentRankFetchThrottle::SecondsSinceLastFetch() {
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    const std::optional<System::DateTime> last = System::DateTime::Parse(Engine::PlayerPrefs::GetString(PrefKey));
    // Without a readable time this is now minus now, so age alone cannot make a fetch due under a
    // non-negative interval.
    return (now - (last ? *last : now)).TotalSeconds();
}

bool TournamentRankFetchThrottle::ShouldFetch(int32_t rankUpdateTime, bool listEmpty, bool windowActive) {
    // The comparison is strict.
    return SecondsSinceLastFetch() > rankUpdateTime || (listEmpty && windowActive);
}

void TournamentRankFetchThrottle::MarkFetched() {
    Engine::PlayerPrefs::SetString(PrefKey, HVFramework::Core::AppDateTime::UtcNow().ToString());
}

}  // namespace Kestrova::UI::Menus::Tournament
