#pragma once
// Store::IRewardPopup: what the store's purchase views ask of the menus' reward confirmation popup
// (the gift popup, which lives in the menus above the store and implements this face): list a reward
// bundle, with no button action.
#include "game/state/rewards/rewards_data.hpp"

namespace Store {

class IRewardPopup {
public:
    virtual ~IRewardPopup() = default;
    virtual void ShowReward(const RewardsData::Info& reward) = 0;
};

}  // namespace Store
