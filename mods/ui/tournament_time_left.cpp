/*
 * Holds one shared pointer to the installed source and falls back to a clock-based one.
 */
#include "mods/ui/tournament_time_left.hpp"

#include "framework/clock/app_date_time.hpp"

namespace Player::Mod::UI {
namespace {

class WeekEnd final : public ITournamentTimeLeft {
public:
    System::TimeSpan TournamentTimeLeft() override {
        const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
        int daysToMonday = (static_cast<int>(System::DayOfWeek::Monday) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
        // On a Monday the modulo gives 0, a moment already past, so 7 aims at next week; Wednesday
        // gives (1 - 3 + 7) % 7 = 5.
        if (daysToMonday == 0) daysToMonday = 7;
        return now.Date().AddDays(daysToMonday) - now;
    }
};

ITournamentTimeLeft* installed = nullptr;

}  // namespace

ITournamentTimeLeft& TournamentTimeLeftSource() {
    static WeekEnd builtIn;
    return installed ? *installed : builtIn;
}

void SetTournamentTimeLeft(ITournamentTimeLeft* source) { installed = source; }

}  // namespace Player::Mod::UI
