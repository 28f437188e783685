#pragma once
// The store's pack views as the buy popup sees them. The views (`Kestrova.UI.Menus.UIStoreItemPack`)
// live above the game: the popup finds them as components answering IStoreItemPackView among its
// children; StandInStoreItemPack sits in the interface scene until the store's view answers the face,
// and sells its pack on request.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Player::Powerup {

// A store pack view shown in an in-level popup.
class IStoreItemPackView {
public:
    virtual ~IStoreItemPackView() = default;
    virtual Store::StoreItemPackData* PackData() const = 0;
    // The pack holds an item whose exact class is `type` (`StoreItemPackData.ContainsItemOfType`).
    virtual bool ContainsItemOfType(const std::type_info& type) const = 0;
    // Raised whenever the view is enabled or disabled.
    Engine::Event<> EnabelChanged;
};

// Authored: "_pack" (the pack data, whose entries tell what it holds). Method "Buy" sells the pack once
// through the hub's store, as the store's own view does when the player confirms.
class StandInStoreItemPack final : public Engine::Behaviour, public IStoreItemPackView {
public:
    Store::StoreItemPackData* PackData() const override { return _pack.get(); }
    bool ContainsItemOfType(const std::type_info& type) const override;
    void Buy();

    void OnEnable() override { EnabelChanged.Invoke(); }
    void OnDisable() override { EnabelChanged.Invoke(); }

    static void Reflect(auto& t) {
        t.Field("_pack", &StandInStoreItemPack::_pack);
        t.Method("Buy", &StandInStoreItemPack::Buy);
    }

private:
    Engine::Ref<Store::StoreItemPackData> _pack;
};

}  // namespace Player::Powerup
