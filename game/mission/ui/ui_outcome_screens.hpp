#pragma once
// The two result screens as the controller fills them: UIWinMission takes the mission's title, its win
// message and the reward it pays; UILostMission takes the failure's title and the tip, and shows the
// blood overlay when the player was shot dead. An empty tip keeps the one shown before.
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Kestrova::UI::Game::GameScreen {

// The type level code shows the win screen by and looks it up by; it has no behaviour of its own.
class UIWinChooser final : public Engine::Behaviour {
public:
    bool LockButtons = false;
    Engine::Event<> Next;
    Engine::Event<> Retry;
};

class UIWinMission final : public Engine::Behaviour {
public:
    // The screen never raises Next itself; whether it has a listener decides what its next button does.
    Engine::Event<> Next;
    Engine::Event<> Retry;
    Engine::Event<> PiggyShow;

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
    // The player's choices; the level controller decides what each does.
    Engine::Event<> Retry;
    Engine::Event<> Menu;
    Engine::Event<> Upgrade;
    Engine::Event<> Skip;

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
