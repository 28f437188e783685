#pragma once
// The two small reward shapes: RewardItemData (one item and amount named by id, for the reward
// screens) and Kestrova::Data::Reward (a list of item grants with its own record).
//
// Both look items up in an inventory the caller names; it must outlive them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/items/long_item_data.hpp"

namespace User {
class Inventory;
}

class RewardItemData {
public:
    RewardItemData(const User::Inventory& inventory, std::string itemdataId, int32_t amount);
    // An absent item keeps nothing: no id, amount 0.
    RewardItemData(ItemData* itemData, int32_t amount);

    const std::string& ItemDataId() const { return _itemDataUnqiueID; }
    int32_t Amount() const { return _amount; }
    ItemData* GetItemData() const { return _itemData.get(); }

private:
    std::string _itemDataUnqiueID;
    int32_t _amount = 0;
    Engine::Ref<ItemData> _itemData;
};

namespace Kestrova::Data {

class Reward : public HVFramework::Core::ISaveable {
public:
    class RewardItem {
    public:
        RewardItem(ItemData* item, int32_t amount) : _item(item), _amount(amount) {}
        ItemData* Item() const { return _item.get(); }
        int32_t Amount() const { return _amount; }
        void SetAmount(int32_t amount) { _amount = amount; }
        // Adds to the full 64-bit count (clamped by the item, with its events); nothing without an item.
        void Apply() const;

    private:
        Engine::Ref<ItemData> _item;
        int32_t _amount = 0;
    };

    enum class SaveTag : int32_t { Id = 0, Amount = 1 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::Id, std::string_view("Id")},
                          std::pair{SaveTag::Amount, std::string_view("Amount")}};
    }

    // An authored reward: its items come from the authored data, so it reads no record.
    Reward() = default;
    explicit Reward(const User::Inventory& inventory) : _inventory(&inventory) {}
    Reward(const User::Inventory& inventory, ItemData* item, int32_t amount) : _inventory(&inventory) {
        _rewards.emplace_back(item, amount);
    }

    const std::vector<RewardItem>& Rewards() const { return _rewards; }
    std::vector<RewardItem>& Rewards() { return _rewards; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

private:
    const User::Inventory* _inventory = nullptr;  // strict link: the inventory outlives the reward
    std::vector<RewardItem> _rewards;
};

}  // namespace Kestrova::Data

namespace Engine {
// Authored as {"_rewards": [{"_item": "@Items/HardCurrency", "_amount": 10}, ...]}; an entry without an
// item is refused, as a reward that pays nothing would be an authoring slip.
template <>
struct FieldIO<Kestrova::Data::Reward> {
    static bool Read(const FieldValue& j, Kestrova::Data::Reward& out, FieldContext& ctx, std::string& error) {
        if (!AuthoredRecord::ExpectObject(j, error)) return false;
        Kestrova::Data::Reward read;
        if (auto list = j.member("_rewards")) {
            if (!list->isArray()) {
                error = "_rewards: expected an array";
                return false;
            }
            for (size_t i = 0; i < list->size(); ++i) {
                FieldValue entry = *list->item(i);
                Ref<ItemData> item;
                int32_t amount = 0;
                if (!AuthoredRecord::ExpectObject(entry, error) || !AuthoredRecord::Member(entry, "_item", item, ctx, error) ||
                    !AuthoredRecord::Member(entry, "_amount", amount, ctx, error)) {
                    error = "_rewards[" + std::to_string(i) + "]: " + error;
                    return false;
                }
                if (!item) {
                    error = "_rewards[" + std::to_string(i) + "]: no _item";
                    return false;
                }
                read.Rewards().emplace_back(item.get(), amount);
            }
        }
        out = std::move(read);
        return true;
    }
    static void Copy(Kestrova::Data::Reward& target, const Kestrova::Data::Reward& source, const RemapFunction& /*remap*/) {
        target = source;
    }
};
}  // namespace Engine
