/*
 * Matches authored reward cells to the parts of one reward bundle. FillRewardCells walks the
 * components and passes each cell to FillRewardCell, whose result decides whether the cell's game
 * object is active.
 */
#include "liveops/tournament/ui/reward_cells.hpp"

#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus::Tournament {

bool FillRewardCell(IRewardCell& cell, const RewardsData::Info& bundle) {
    switch (cell.RewardType()) {
        case RewardClass::SoftCurrency: return cell.UpdateUI(RewardClass::SoftCurrency, bundle.SoftCurrency());
        case RewardClass::HardCurrency: return cell.UpdateUI(RewardClass::HardCurrency, bundle.HardCurrency());
        case RewardClass::Energy: return cell.UpdateUI(RewardClass::Energy, bundle.Energy());
        case RewardClass::Xp: return cell.UpdateUI(RewardClass::Xp, bundle.XP());
        case RewardClass::PvpCurrency: return cell.UpdateUI(RewardClass::PvpCurrency, bundle.PVPCurrency());
        case RewardClass::Other:
            // The item list may be null. Packs are offered in order and the first one accepted
            // ends the search, so later packs cannot overwrite it.
            if (bundle.Items())
                for (const ItemDataPack& pack : *bundle.Items())
                    if (cell.UpdateUI(pack)) return true;
            return false;
    }
    return false;
}

void FillRewardCells(const std::vector<Engine::Ref<Engine::Component>>& cells, const RewardsData::Info* bundle) {
    for (const Engine::Ref<Engine::Component>& slot : cells) {
        Engine::Component* component = slot.get();
        auto* cell = dynamic_cast<IRewardCell*>(component);
        // The cast also gives null for an empty slot, so component is not null below.
        if (!cell) continue;
        const bool shows = bundle && FillRewardCell(*cell, *bundle);
        component->gameObject()->SetActive(shows);
    }
}

}  // namespace Kestrova::UI::Menus::Tournament
