/*
 * Binds the shared item assets to one inventory and turns their state into a save record and back.
 * The constructor walks the items once: it sets starting amounts, attaches the relays, offers
 * sellable things to the registrar and logs duplicate ids. Save and Load both key entries by
 * unique id, and Load resolves each key through FindUniqueId, so item order may change between the
 * two.
 */
#include "game/state/user/inventory.hpp"

#include <map>
#include <memory>

#include "engine/core/log.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/store_types/buyable.hpp"

namespace User {

using HVFramework::Core::SaveObject;

Inventory::Inventory(InventoryData data, const Registrar& registerWithStore) : _data(std::move(data)) {
    std::map<std::string, ItemData*, std::less<>> firstById;
    for (const Engine::Ref<ItemData>& ref : _data._items) {
        ItemData* item = ref.get();
        if (!item) continue;
        // Runs before the subscription below, so starting amounts raise no ItemAmountChanged here.
        // The first matching entry wins, and an item without an entry keeps the amount it has.
        for (const auto& initial : _data._initialItems) {
            if (initial.Item() == item) {
                item->SetAmount(initial.Amount());
                break;
            }
        }
        _relays.push_back(item->AmountChanged.Subscribe(
            [this, ref](int32_t oldAmount, int32_t newAmount) { ItemAmountChanged(ref.get(), oldAmount, newAmount); }));
        if (auto* upgradable = dynamic_cast<LongItemData::IUpgradable*>(item)) {
            _relays.push_back(upgradable->Upgrades().Changed.Subscribe(
                [this, ref](const std::string& part, int oldLevel, int newLevel) {
                    ItemUpgradeChanged(ref.get(), part, oldLevel, newLevel);
                }));
        }
        if (registerWithStore) {
            if (auto* collection = dynamic_cast<Store::IBuyableCollection*>(item)) {
                for (Store::IBuyable* part : collection->BuyableParts())
                    if (part) registerWithStore(*part);
            }
            // An item can be both a collection and buyable itself; its parts are then registered
            // before it.
            if (auto* buyable = dynamic_cast<Store::IBuyable*>(item)) registerWithStore(*buyable);
        }
        // emplace keeps the first holder of an id, the same one FindUniqueId returns.
        auto [it, inserted] = firstById.emplace(item->UniqueId(), item);
        if (!inserted) {
            Engine::Debug::LogError("inventory: items " + it->second->name() + " and " + item->name() +
                                        " share the unique id \"" + item->UniqueId() + "\"; " + it->second->name() +
                                        " is the one found and loaded",
                                    item);
        }
    }
}

ItemData* Inventory::FindUniqueId(std::string_view id) const {
    for (const auto& ref : _data._items) {
        if (ItemData* item = ref.get(); item && item->UniqueId() == id) return item;
    }
    // An id an item had before: records written under it still reach the item.
    if (id.empty()) return nullptr;
    // Former ids are tried only after every present id has failed, so a present id wins even when
    // an earlier item once had it.
    for (const auto& ref : _data._items) {
        ItemData* item = ref.get();
        if (!item) continue;
        for (const std::string& former : item->FormerUniqueIds())
            if (former == id) return item;
    }
    return nullptr;
}

HVFramework::Core::SaveValuePtr Inventory::Save(HVFramework::Core::SaveDocument& document) {
    auto items = std::make_shared<SaveObject>();
    for (const auto& ref : _data._items) {
        if (ItemData* item = ref.get()) {
            // A second item with the same id must not overwrite the first's entry in place.
            if (!items->Has(item->UniqueId())) items->Set(item->UniqueId(), item->name(), item->Save(document));
        }
    }
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::Items, items);
    return record;
}

void Inventory::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A missing or differently shaped record leaves all the items as they are.
    if (!record) return;
    auto items = std::dynamic_pointer_cast<SaveObject>(record->Get(SaveTag::Items));
    if (!items) return;
    for (const auto& [id, value] : *items) {
        // If an item now called "b" was once "a", a record holding only "a" loads into it; with
        // both, "a" is skipped whatever the entry order.
        ItemData* item = FindUniqueId(id);
        // An entry under a former id gives way to one under the present id.
        if (item && item->UniqueId() != id && items->Has(item->UniqueId())) continue;
        if (item) item->Load(value, document);
    }
}

}  // namespace User
