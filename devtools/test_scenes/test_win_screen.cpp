/*
 * Finds the mission win screen through the screen manager and replays it by hiding, refilling and
 * showing it. Start does the first lookup, and Test repeats it only while no win screen is held.
 */
#include "devtools/test_scenes/test_win_screen.hpp"

#include "engine/core/log.hpp"
#include "game/state/rewards/rewards_data.hpp"

using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UIWinMission;

void TestWinScreen::Start() { Find(); }

void TestWinScreen::Find() {
    _screenManager = Engine::FindObjectOfType<UIScreenManager>(true);
    _winScreen = _screenManager ? _screenManager->GetScreen<UIWinMission>() : nullptr;
}

void TestWinScreen::Test() {
    if (!_winScreen) Find();
    UIWinMission* screen = _winScreen.get();
    if (!screen) {
        Engine::Debug::LogWarning("TestWinScreen: no mission win screen", this);
        return;
    }
    Engine::Ref<UIWinMission> handle(screen);
    // Hiding first makes the later SetActive(true) a real change from inactive to active, even
    // when the screen was already visible.
    screen->gameObject()->SetActive(false);
    // The screen's own handlers ran in between: go on only through the handle.
    if (!handle) return;
    handle->SetInfo("", RewardsData::Info{});
    if (handle) handle->gameObject()->SetActive(true);
}
