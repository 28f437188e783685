/*
 * Offers a reward to one cell, which either writes the amount into its label and accepts, or
 * refuses and changes nothing. A cell without a label still accepts.
 */
#include "ui/framework/widgets/ui_reward_item.hpp"

#include "framework/format/utils_text_forms.hpp"

bool UIRewardItem::UpdateUI(const ItemDataPack& itemDataPack) {
    if (!itemDataPack.Is(_item.get())) return false;
    if (_amountLbl) _amountLbl->set_text(itemDataPack.AmountText());
    return true;
}

bool UIRewardItem::UpdateUI(RewardClass type, int64_t amount) {
    if (amount <= 0 || type != _rewardType) return false;
    if (_amountLbl) _amountLbl->set_text(HVFramework::Util::Utils::FormattedString(amount));
    return true;
}
