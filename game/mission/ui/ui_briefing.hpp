#pragma once
// Kestrova::UI::Game::GameScreen::UIBriefing: the screen shown before a mission starts, with the
// mission's title and briefs and the start button. The start button is not interactable until the
// controller enables it; pressing it (or the back key while the button's object is active) makes it
// non-interactable and raises StartMission, when someone listens.
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIBriefing final : public Engine::Behaviour {
public:
    Engine::Event<> StartMission;

    void SetInfo(const std::string& title, const std::string& briefShort, const std::string& briefing);
    void SetStartButtonEnabled(bool enabled);
    void SetStartButtonVisiable(bool visiable);
    void OnStartMission();
    void ShowStartTutorial();

    static void Reflect(auto& t) {
        t.Field("_title", &UIBriefing::_title)
            .Field("_briefing", &UIBriefing::_briefing)
            .Field("_briefingShort", &UIBriefing::_briefingShort)
            .Field("_startButton", &UIBriefing::_startButton)
            .Field("_startBtnTutorial", &UIBriefing::_startBtnTutorial)
            .Method("OnStartMission", &UIBriefing::OnStartMission);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Text> _title, _briefing, _briefingShort;
    Engine::Ref<Engine::UI::Button> _startButton;
    Engine::Ref<Engine::GameObject> _startBtnTutorial;
    bool _activated = false;
    Engine::Connection _startClick;
};

}  // namespace Kestrova::UI::Game::GameScreen
