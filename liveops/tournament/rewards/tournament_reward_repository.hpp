#pragma once
// TournamentRewardRepository: the tournament's reward rows, a component beside the tournament
// manager on the hub's object. Here only the weapons the rewards name, which the manager keeps
// available while tournaments run.
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"

class TournamentRewardRepository : public Engine::Behaviour {
public:
    // The unique ids of the weapons named by the reward rows, in row order.
    std::vector<std::string> RewardWeaponIds() const { return _rewardWeaponIds; }

    std::vector<std::string> _rewardWeaponIds;
};
