#pragma once
// Player::Mod::UI::ITournamentTimeLeft: the time left in the current tournament week, as the mod store's
// timer reads it. The live events install theirs (SetTournamentTimeLeft); until then the built-in one
// answers the time to the end of the UTC week (Monday 00:00) by the application clock.
#include "framework/system/time_span.hpp"

namespace Player::Mod::UI {

class ITournamentTimeLeft {
public:
    virtual ~ITournamentTimeLeft() = default;
    virtual System::TimeSpan TournamentTimeLeft() = 0;
};

// The installed face, or the built-in one.
ITournamentTimeLeft& TournamentTimeLeftSource();
// Installs a face (borrowed; nullptr restores the built-in one).
void SetTournamentTimeLeft(ITournamentTimeLeft* source);

// A scripted answer that counts its readings.
class RecordingTournamentTimeLeft final : public ITournamentTimeLeft {
public:
    System::TimeSpan TournamentTimeLeft() override {
        ++readings;
        return timeLeft;
    }
    System::TimeSpan timeLeft;
    int readings = 0;
};

}  // namespace Player::Mod::UI
