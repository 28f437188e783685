#pragma once
// UIRewardItem: one cell of a reward list, showing the amount of its reward kind, or of its item.
// UpdateUI answers whether the cell took the reward (its owner shows exactly the cells that did);
// a cell that does not take it keeps its label.
//
// Authored fields: "_rewardType" (0 SoftCurrency, 1 HardCurrency, 2 Energy, 3 Xp, 4 PvpCurrency,
// 5 Other), "_item" (the item a cell of kind Other shows), "_amountLbl".
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/items/item_data_pack.hpp"
#include "game/state/rewards/reward_cell.hpp"

class UIRewardItem : public Engine::Behaviour, public IRewardCell {
public:
    RewardClass RewardType() const override { return _rewardType; }
    // For code that builds the cell instead of a description.
    void Setup(RewardClass type, ItemData* item, Engine::UI::Text* amountLbl) {
        _rewardType = type;
        _item = item;
        _amountLbl = amountLbl;
    }

    // Shows the pack's amount when it holds this cell's item.
    bool UpdateUI(const ItemDataPack& itemDataPack) override;
    // Shows a positive amount of this cell's kind, in the big-number form.
    bool UpdateUI(RewardClass type, int64_t amount) override;

    static void Reflect(auto& t) {
        t.Field("_rewardType", &UIRewardItem::_rewardType).Field("_item", &UIRewardItem::_item).Field("_amountLbl", &UIRewardItem::_amountLbl);
    }

private:
    RewardClass _rewardType = RewardClass::SoftCurrency;
    Engine::Ref<ItemData> _item;
    Engine::Ref<Engine::UI::Text> _amountLbl;
};
