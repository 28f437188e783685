#pragma once
// The two result screens as the controller fills them: UIWinMission takes the mission's title, its win
// message and the reward it pays; UILostMission takes the failure's title and the tip, and shows the
// blood overlay when the player was shot dead. An empty tip keeps the one shown before.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIWinMission final : public Engine::Behaviour {
public:
    void SetInfo(const std::string& title, const std::string& message, const RewardsData::Info& reward);
    const std::string& Title() const { return _titleValue; }
    const std::string& Message() const { return _messageValue; }
    const RewardsData::Info& Reward() const { return _reward; }

    static void Reflect(auto& t) {
        t.Field("_title", &UIWinMission::_title).Field("_message", &UIWinMission::_message);
    }

private:
    Engine::Ref<Engine::UI::Text> _title, _message;
    std::string _titleValue, _messageValue;
    RewardsData::Info _reward;
};

class UILostMission final : public Engine::Behaviour {
public:
    void SetInfo(const std::string& title, const std::string& tip);
    void ShowBlood(bool show) { _bloodShown = show; }
    const std::string& Title() const { return _titleValue; }
    const std::string& Tip() const { return _tipValue; }
    bool BloodShown() const { return _bloodShown; }

    static void Reflect(auto& t) { t.Field("_title", &UILostMission::_title).Field("_tip", &UILostMission::_tip); }

private:
    Engine::Ref<Engine::UI::Text> _title, _tip;
    std::string _titleValue, _tipValue;
    bool _bloodShown = false;
};

}  // namespace Kestrova::UI::Game::GameScreen
