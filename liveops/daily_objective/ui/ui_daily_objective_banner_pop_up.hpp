#pragma once
// DailyObjective::UI::UIDailyObjectiveBannerPopUp: the banner that announces completed daily objectives
// when the menus load. This least form activates itself and keeps the objectives it was given (their
// ids, in order); cycling through them arrives with the daily objectives.
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace DailyObjective::UI {

class UIDailyObjectiveBannerPopUp : public Engine::Behaviour {
public:
    void ShowDailyObjectiveBanner(const std::vector<std::string>& list);
    const std::vector<std::string>& Objectives() const { return _objectives; }

private:
    std::vector<std::string> _objectives;
};

}  // namespace DailyObjective::UI
