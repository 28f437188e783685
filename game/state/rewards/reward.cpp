/*
 * Resolves rewarded items through an inventory, pays them out, and saves a reward as an array of
 * id and amount records that Load turns back into entries.
 */
#include "game/state/rewards/reward.hpp"

#include <memory>

#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/user/inventory.hpp"

using namespace HVFramework::Core;

// The lookup uses the member because itemdataId has already been moved from. This needs
// _itemDataUnqiueID to stay declared before _itemData.
RewardItemData::RewardItemData(const User::Inventory& inventory, std::string itemdataId, int32_t amount)
    : _itemDataUnqiueID(std::move(itemdataId)), _amount(amount), _itemData(inventory.FindUniqueId(_itemDataUnqiueID)) {}

RewardItemData::RewardItemData(ItemData* itemData, int32_t amount) {
    if (!itemData) return;
    _itemData = itemData;
    _amount = amount;
    _itemDataUnqiueID = itemData->UniqueId();
}

namespace Kestrova::Data {

void Reward::RewardItem::Apply() const {
    if (ItemData* item = _item.get()) item->AddLongAmount(_amount);
}

// Entries without an item are left out, so the array can be shorter than Rewards().
SaveValuePtr Reward::Save(SaveDocument& /*document*/) {
    auto array = std::make_shared<SaveArray>();
    for (const RewardItem& entry : _rewards) {
        ItemData* item = entry.Item();
        if (!item) continue;
        auto record = std::make_shared<SaveObject>();
        record->Set(SaveTag::Id, item->UniqueId());
        record->Set(SaveTag::Amount, entry.Amount());
        array->Add(std::static_pointer_cast<SaveValue>(record));
    }
    return array;
}

// A missing or empty array, or a reward without an inventory, keeps the current entries. Otherwise
// they are replaced, and records whose item is not found are dropped.
void Reward::Load(const SaveValuePtr& saveValue, SaveDocument& /*document*/) {
    auto array = std::dynamic_pointer_cast<SaveArray>(saveValue);
    if (!array || array->Count() == 0 || !_inventory) return;
    _rewards.clear();
    for (int i = 0; i < array->Count(); ++i) {
        auto record = std::dynamic_pointer_cast<SaveObject>(array->At(i));
        if (!record) continue;
        ItemData* item = _inventory->FindUniqueId(SaveValue::AsString(record->Get(SaveTag::Id)));
        if (item) _rewards.emplace_back(item, SaveValue::AsInt(record->Get(SaveTag::Amount)));
    }
}

}  // namespace Kestrova::Data
