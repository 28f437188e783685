#pragma once
// ItemDataPack: an owned item paired with a 64-bit amount, the element of reward bundles and pack
// lists. Authored as {"_item": "@AssetName", "_amount": 5}.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/items/long_item_data.hpp"

namespace User {
class Inventory;
}

class ItemDataPack {
public:
    ItemDataPack() = default;
    ItemDataPack(ItemData* item, int64_t amount) : _item(item), _amount(amount) {}
    // The item is the inventory's first with that unique id; none when no item has it.
    ItemDataPack(const User::Inventory& inventory, std::string_view uniqueId, int64_t amount);

    ItemData* Item() const { return _item.get(); }
    int64_t Amount() const { return _amount; }
    void SetAmount(int64_t amount) { _amount = amount; }
    std::string AmountText() const;
    // Same unique id as the pack's item (ordinal); false when either item is absent.
    bool Is(const ItemData* item) const;

    Engine::Ref<ItemData> _item;
    int64_t _amount = 0;
};

namespace Engine {
template <>
struct FieldIO<ItemDataPack> {
    static bool Read(const FieldValue& j, ItemDataPack& out, FieldContext& ctx, std::string& error) {
        ItemDataPack read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_item", read._item, ctx, error) ||
            !AuthoredRecord::Member(j, "_amount", read._amount, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(ItemDataPack& target, const ItemDataPack& source, const RemapFunction& remap) {
        FieldIO<Ref<ItemData>>::Copy(target._item, source._item, remap);
        target._amount = source._amount;
    }
};
}  // namespace Engine
