#pragma once
// UIGameUITester ("UIGameUITester"): a developer button that shows the tournament end screen of the
// in-level interface filled with fixed values: rank 2000, the next milestone for a score of 10, past
// milestone score 0, week score 10, next milestone score 25, 10 points earned and a won run, so the bar
// runs from 0 to 0.4.
//
// Authored: "_screenManager", the in-level screen manager. A developer scene that loads the shipped
// interface beside itself cannot reference it; then the loaded scenes' screen manager is used.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"

class UIGameUITester final : public Engine::Behaviour {
public:
    static constexpr int32_t kRank = 2000;
    static constexpr int32_t kPastRewardScore = 0;
    static constexpr int32_t kCurrentScore = 10;
    static constexpr int32_t kNextRewardScore = 25;
    static constexpr int32_t kCoinsEarned = 10;

    // The button action: shows and fills the end screen (a warning and nothing without one).
    void OnZevadEreEndScreen();

    static void Reflect(auto& t) {
        t.Field("_screenManager", &UIGameUITester::_screenManager).Method("OnZevadEreEndScreen", &UIGameUITester::OnZevadEreEndScreen);
    }

    Engine::Ref<Kestrova::UI::Game::GameScreen::UIScreenManager> _screenManager;
};
