/*
 * Pairs an item, looked up by unique id in an inventory, with an amount.
 */
#include "game/state/items/item_data_pack.hpp"

#include "framework/format/formatting_extensions.hpp"
#include "game/state/user/inventory.hpp"

ItemDataPack::ItemDataPack(const User::Inventory& inventory, std::string_view uniqueId, int64_t amount)
    : _item(inventory.FindUniqueId(uniqueId)), _amount(amount) {}

std::string ItemDataPack::AmountText() const {
    return HVFramework::Util::BigNumerFormatting::LongFormattingExtension::FormattedString(_amount);
}

// Compares unique ids, so two separate objects with one id match; an absent item on either side
// never does.
bool ItemDataPack::Is(const ItemData* item) const {
    const ItemData* own = _item.get();
    return item && own && item->UniqueId() == own->UniqueId();
}
