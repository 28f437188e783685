#pragma once
// TestWinScreen ("TestWinScreen"): a developer button that replays the mission win screen with nothing
// to show. At its start it finds the in-level screen manager and its win screen; when the interface is
// loaded after it started (a developer scene loading the shipped one beside itself), the button looks
// again.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"

class TestWinScreen final : public Engine::Behaviour {
public:
    // The button action: hides the win screen, sets an empty message without rewards and shows it again
    // (a warning and nothing without a win screen).
    void Test();

    Kestrova::UI::Game::GameScreen::UIWinMission* WinScreen() const { return _winScreen.get(); }

    static void Reflect(auto& t) { t.Method("Test", &TestWinScreen::Test); }

    void Start() override;

private:
    void Find();

    Engine::Ref<Kestrova::UI::Game::GameScreen::UIScreenManager> _screenManager;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UIWinMission> _winScreen;
};
