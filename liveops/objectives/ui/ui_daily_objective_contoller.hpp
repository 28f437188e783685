#pragma once
// DailyObjective::UIDailyObjectiveContoller (so spelled): a component of the menus without behaviour;
// authored scenes may carry it.
#include "engine/scene/behaviour.hpp"

namespace DailyObjective {

class UIDailyObjectiveContoller : public Engine::Behaviour {
public:
};

}  // namespace DailyObjective
