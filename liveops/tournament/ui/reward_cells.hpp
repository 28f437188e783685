#pragma once
// Fills the reward cells of a reward row from one bundle: each cell takes the amount of its kind, or
// (kind Other) the first of the bundle's item packs that holds its item, and is shown exactly when it
// took something. Authored cells are any components answering IRewardCell; other components are left
// as they are. Without a bundle every cell hides.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/state/rewards/reward_cell.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Kestrova::UI::Menus::Tournament {

// Whether the cell takes part of the bundle (filling it when it does).
bool FillRewardCell(IRewardCell& cell, const RewardsData::Info& bundle);
void FillRewardCells(const std::vector<Engine::Ref<Engine::Component>>& cells, const RewardsData::Info* bundle);

}  // namespace Kestrova::UI::Menus::Tournament
