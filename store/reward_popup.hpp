#pragma once
// Store::IRewardPopup: what the store's purchase views ask of the menus' reward confirmation popup
// (the gift popup, which lives in the menus above the store and implements this face): list a reward
// bundle, with no button action, or a pack's entries with an action for its button.
#include <functional>
#include <vector>

#include "game/state/items/item_data_pack.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace Store {

class IRewardPopup {
public:
    virtual ~IRewardPopup() = default;
    virtual void ShowReward(const RewardsData::Info& reward) = 0;
    // The entries as gifts; the button runs `buttonClick` (none: no action). A popup that lists no
    // entries shows nothing.
    virtual void ShowItems(const std::vector<ItemDataPack>&, std::function<void()>) {}
};

}  // namespace Store
