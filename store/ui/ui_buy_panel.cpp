/*
 * Turns the bound item's prices into a bit mask of purchase options, stores it and then raises
 * Updated, so listeners already read the new mask.
 */
#include "store/ui/ui_buy_panel.hpp"

#include <chrono>
#include <string>

namespace Kestrova::UI::Menus::Buy {

int32_t UIBuyPanel::OptionsFor(const Store::IBuyable* item) {
    if (!item || !item->CanBuyApply(1)) return None;
    int32_t options = None;
    // The authored price record answers a negative price for "not sold for that currency".
    if (auto soft = item->SoftCurrencyCost(); soft && *soft >= 0 && !item->IsSoftCurrencyPurchaseLocked()) options |= Soft;
    if (auto hard = item->HardCurrencyCost(); hard && *hard >= 0) options |= Hard;
    if (item->IapId()) options |= Iap;
    // Delivery only accompanies another option: an unlocked soft price of 300 alone with a
    // positive delivery time gives 2 | 16 = 18, while a delivery time without any price stays
    // None.
    if (options != None && item->DeliveryTime() > std::chrono::milliseconds::zero()) options |= Delivery;
    return options;
}

void UIBuyPanel::SetItem(Store::IBuyable* item) {
    if (!item || item == _item) return;
    _item = item;
    Refresh();
}

void UIBuyPanel::SetUpgradeLevelNum(int32_t level) {
    _upgradeLevelNum = level;
    if (_levelText) _levelText->set_text(std::to_string(level));
}

void UIBuyPanel::Refresh() {
    _enabledOptions = OptionsFor(_item);
    Updated.Invoke();
}

}  // namespace Kestrova::UI::Menus::Buy
