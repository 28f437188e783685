#include "game/mission/ui/ui_outcome_screens.hpp"

namespace Kestrova::UI::Game::GameScreen {

void UIWinMission::SetInfo(const std::string& title, const std::string& message, const RewardsData::Info& reward) {
    _titleValue = title;
    _messageValue = message;
    _reward = reward;
    if (_title) _title->set_text(title);
    if (_message) _message->set_text(message);
}

void UILostMission::SetInfo(const std::string& title, const std::string& tip) {
    _titleValue = title;
    if (_title) _title->set_text(title);
    if (tip.empty()) return;
    _tipValue = tip;
    if (_tip) _tip->set_text(tip);
}

}  // namespace Kestrova::UI::Game::GameScreen
