#pragma once
// User::Inventory: the player's items in authored order, each carrying its owned count. It sets the
// initial counts, relays every item's count and part-upgrade changes as two inventory-wide events,
// and saves and loads all counts as one record keyed by unique id.
//
// The relays are scoped connections owned by the inventory: a replaced inventory leaves nothing
// attached to the shared item assets.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/items/long_item_data.hpp"

namespace Store {
class IBuyable;
}

namespace User {

class Inventory : public HVFramework::Core::ISaveable {
public:
    class InventoryData {
    public:
        class InitialItem {
        public:
            ItemData* Item() const { return _item.get(); }
            int32_t Amount() const { return _amount; }
            Engine::Ref<ItemData> _item;
            int32_t _amount = 0;
        };
        const std::vector<InitialItem>& InitialItems() const { return _initialItems; }
        const std::vector<Engine::Ref<ItemData>>& Items() const { return _items; }

        std::vector<InitialItem> _initialItems;
        std::vector<Engine::Ref<ItemData>> _items;
    };

    enum class SaveTag : int32_t { Items = 0 };
    friend constexpr auto EnumNames(SaveTag) { return std::array{std::pair{SaveTag::Items, std::string_view("Items")}}; }

    // Receives every sellable thing, in registration order (the store's Register).
    using Registrar = std::function<void(Store::IBuyable&)>;

    explicit Inventory(InventoryData data, const Registrar& registerWithStore = {});
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    int Count() const { return static_cast<int>(_data._items.size()); }
    // The item at a position; absent when its asset is gone.
    ItemData* operator[](int index) const { return _data._items.at(static_cast<size_t>(index)).get(); }
    const std::vector<Engine::Ref<ItemData>>& Items() const { return _data._items; }

    // The first item, in inventory order, with that unique id (ordinal), or none.
    ItemData* FindUniqueId(std::string_view id) const;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    Engine::Event<ItemData*, int32_t, int32_t> ItemAmountChanged;
    Engine::Event<ItemData*, const std::string&, int32_t, int32_t> ItemUpgradeChanged;

private:
    InventoryData _data;
    std::vector<Engine::Connection> _relays;
};

}  // namespace User

namespace Engine {
template <>
struct FieldIO<User::Inventory::InventoryData::InitialItem> {
    using T = User::Inventory::InventoryData::InitialItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_item", read._item, ctx, error) ||
            !AuthoredRecord::Member(j, "_amount", read._amount, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<ItemData>>::Copy(target._item, source._item, remap);
        target._amount = source._amount;
    }
};
template <>
struct FieldIO<User::Inventory::InventoryData> {
    using T = User::Inventory::InventoryData;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) ||
            !AuthoredRecord::Member(j, "_initialItems", read._initialItems, ctx, error) ||
            !AuthoredRecord::Member(j, "_items", read._items, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<std::vector<T::InitialItem>>::Copy(target._initialItems, source._initialItems, remap);
        FieldIO<std::vector<Ref<ItemData>>>::Copy(target._items, source._items, remap);
    }
};
}  // namespace Engine
