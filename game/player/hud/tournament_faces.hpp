#pragma once
// The narrow faces between the head-up display and the tournament run of live events, which sits above
// the game: the run sets the kill bar up and reports scores through ITournamentKillBar (the kill bar
// answers it), and the kill bar finds the tournament level's display through the run installed in
// TournamentRunSlot. Without a run installed the stand-in answers the level controller's display.
#include "engine/core/ref.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIHUD;

class ITournamentKillBar {
public:
    virtual ~ITournamentKillBar() = default;
    // Empties the bar and shows 0 of the target.
    virtual void Setup(int maxTargetShots) = 0;
    // One score: the points so far, the target and a delay before its coin, seconds.
    virtual void UpdateProgress(int points, int targetPoints, float delay) = 0;
};

class ITournamentRun {
public:
    virtual ~ITournamentRun() = default;
    // The display of the tournament level's mission controller, or none.
    virtual UIHUD* TournamentLevelHud() const = 0;
};

// The stand-in until the live events install their run: the current level's display.
class StandInTournamentRun final : public ITournamentRun {
public:
    UIHUD* TournamentLevelHud() const override;
};

class TournamentRunSlot {
public:
    // The installed run, else the stand-in; never none.
    static ITournamentRun& Current();
    // Installs `run` (none restores the stand-in). The caller keeps it alive while installed.
    static void Install(ITournamentRun* run);
};

}  // namespace Kestrova::UI::Game::GameScreen
