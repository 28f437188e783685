// The week arithmetic of the tournament manager, apart from the rest of it so the readers' fuzz target
// can build it without the whole game.
#include <cmath>
#include <limits>

#include "game/state/timed/time_utils.hpp"
#include "liveops/tournament/tournament_manager.hpp"

using System::DateTime;

DateTime TournamentManager::FirstStartDate(const TournamentConfig& config) {
    // A text without a zone reads as unspecified; through local time and back it is taken as UTC.
    return TimeUtils::DateTimeParse(config.TournamentStartDate).ToLocalTime().ToUniversalTime();
}

int32_t TournamentManager::IdForTime(DateTime firstStart, int32_t duration, DateTime t) {
    if (duration <= 0) duration = TournamentConfig::DefaultDuration;
    const double weeks = std::trunc((t - firstStart).TotalSeconds() / duration);
    // Dates far apart with a short week would not fit the 32-bit week number.
    if (weeks >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (weeks <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(weeks);
}

DateTime TournamentManager::WeekStart(DateTime firstStart, int32_t duration, int32_t id) {
    const int64_t seconds = static_cast<int64_t>(duration) * id;
    return firstStart.AddSeconds(static_cast<double>(seconds));
}
