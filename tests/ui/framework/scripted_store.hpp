#pragma once
// The hub's store scripted for the menus' tests (the orders a test puts in `pending`), put in place of
// the shipped store before the menus scene binds to it; and part orders ready or still on their way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/store_types/order.hpp"
#include "game/state/store_types/store_access.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace MenusSceneTests {

// The hub's store, scripted: the orders a test puts in `pending`.
class ScriptedStore final : public Engine::Behaviour, public Hub::IStoreManager {
public:
    void Register(Store::IBuyable& buyable) override { items.push_back(&buyable); }
    const std::vector<Store::IBuyable*>& Items() const override { return items; }
    const std::vector<std::shared_ptr<Store::Order>>& PendingOrders() const override { return pending; }
    std::shared_ptr<Store::Order> GetPendingOrderForItem(const Store::IBuyable* item) const override {
        for (const auto& order : pending)
            if (item && order && order->Item() && order->Item()->UniqueId() == item->UniqueId()) return order;
        return nullptr;
    }
    Store::BuyResult CanBuy(Store::IBuyable*, Store::Currency, int32_t) override { return {}; }
    void Buy(Store::IBuyable*, ResultCallback, Store::Currency, int32_t) override {}
    Store::BuyResult CanBuyInstantDelivery(const Store::IBuyable*, System::DateTime) override { return {}; }
    Store::BuyResult BuyInstantDelivery(const std::shared_ptr<Store::Order>&, System::DateTime) override { return {}; }
    bool DeliverOrder(const Store::IBuyable*) override { return false; }
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument&) override { return nullptr; }
    void Load(const HVFramework::Core::SaveValuePtr&, HVFramework::Core::SaveDocument&) override {}

    std::vector<Store::IBuyable*> items;
    std::vector<std::shared_ptr<Store::Order>> pending;
};

inline const System::DateTime kLongAgo(2001, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
inline const System::DateTime kFarAhead(2091, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);

// An order of the part: ready (bought long ago) or still on its way.
inline std::shared_ptr<Store::Order> PartOrder(Store::IBuyable* part, bool ready) {
    auto order = std::make_shared<Store::Order>(part, ready ? kLongAgo : kFarAhead, 1);
    order->Update(ready ? kFarAhead : kLongAgo);
    EXPECT_EQ(order->IsReady(), ready);
    return order;
}
// The same for the weapon's first part.
inline std::shared_ptr<Store::Order> PartOrder(WeaponDatas::WeaponData* weapon, bool ready) {
    return PartOrder(weapon->UpgradableParts().at(0).get(), ready);
}

// Replaces the hub's store with a scripted one and answers it.
inline ScriptedStore* InstallScriptedStore() {
    Engine::GameObject* hub = App::Instance()->gameObject();
    for (Engine::Component* c : hub->GetComponents<Engine::Component>())
        if (dynamic_cast<Hub::IStoreManager*>(c)) Engine::DestroyImmediate(c);
    return hub->AddComponent<ScriptedStore>();
}

}  // namespace MenusSceneTests
