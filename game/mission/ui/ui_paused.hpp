#pragma once
// Kestrova::UI::Game::GameScreen::UIPaused: the pause screen, with the mission's briefs, the reward lines
// of the selected level, and resume, retry and quit. A button whose event has a listener makes itself
// non-interactable and raises it; only the resume button is made interactable again, each time the
// screen is shown (retry and quit both leave the mission).
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIPaused final : public Engine::Behaviour {
public:
    Engine::Event<> Resume;
    Engine::Event<> Retry;
    Engine::Event<> Menu;

    void SetInfo(const std::string& briefShort, const std::string& briefing);
    void OnResume();
    void OnRetry();
    void OnQuit();
    void OnBack() { UpdateOptions(); }
    void OnShowOptions() { UpdateOptions(); }
    // The selected level's soft-currency and experience lines.
    void UpdateOptions();

    static void Reflect(auto& t) {
        t.Field("_briefShort", &UIPaused::_briefShort)
            .Field("_briefing", &UIPaused::_briefing)
            .Field("_popupsWindowManager", &UIPaused::_popupsWindowManager)
            .Field("_softCurrencyRewardLabel", &UIPaused::_softCurrencyRewardLabel)
            .Field("_xpRewardText", &UIPaused::_xpRewardText)
            .Field("_xpRewardLabel", &UIPaused::_xpRewardLabel)
            .Field("_softCurrencyRewardContainer", &UIPaused::_softCurrencyRewardContainer)
            .Field("_xpRewardContainer", &UIPaused::_xpRewardContainer)
            .Field("_retryBtn", &UIPaused::_retryBtn)
            .Field("_quitBtn", &UIPaused::_quitBtn)
            .Field("_resumeBtn", &UIPaused::_resumeBtn)
            .Method("OnResume", &UIPaused::OnResume)
            .Method("OnRetry", &UIPaused::OnRetry)
            .Method("OnQuit", &UIPaused::OnQuit)
            .Method("OnBack", &UIPaused::OnBack)
            .Method("OnShowOptions", &UIPaused::OnShowOptions);
    }

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Text> _briefShort, _briefing;
    Engine::Ref<Engine::GameObject> _popupsWindowManager;
    Engine::Ref<Engine::UI::Text> _softCurrencyRewardLabel;
    std::string _xpRewardText;
    Engine::Ref<Engine::UI::Text> _xpRewardLabel;
    Engine::Ref<Engine::GameObject> _softCurrencyRewardContainer, _xpRewardContainer;
    Engine::Ref<Engine::UI::Button> _retryBtn, _quitBtn, _resumeBtn;
    Engine::Connection _resumeClick, _retryClick, _quitClick;
};

}  // namespace Kestrova::UI::Game::GameScreen
