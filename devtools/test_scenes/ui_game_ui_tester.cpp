/*
 * Shows the tournament end screen and fills it with fixed sample values, using the authored screen
 * manager or, without one, a manager found in the loaded scenes.
 */
#include "devtools/test_scenes/ui_game_ui_tester.hpp"

#include "engine/core/log.hpp"
#include "liveops/tournament/tournament_results.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"

using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UITournamentEndScreen;

void UIGameUITester::OnZevadEreEndScreen() {
    UIScreenManager* manager = _screenManager ? _screenManager.get() : Engine::FindObjectOfType<UIScreenManager>(true);
    UITournamentEndScreen* screen = manager ? manager->GetScreen<UITournamentEndScreen>() : nullptr;
    // A screen can only come from a manager, so this one check also covers the manager pointer
    // used below.
    if (!screen) {
        Engine::Debug::LogWarning("UIGameUITester: no tournament end screen to show", this);
        return;
    }
    manager->ShowScreen<UITournamentEndScreen>();
    screen->Setup(kRank, TournamentResults().GetNextReward(kCurrentScore), kPastRewardScore, kCurrentScore, kNextRewardScore,
                  kCoinsEarned, true);
}
