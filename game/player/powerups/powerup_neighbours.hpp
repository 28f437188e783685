#pragma once
// The store's pack views as the buy popup sees them. The views (`Kestrova.UI.Menus.UIStoreItemPack`)
// live above the game: the popup finds them as components answering IStoreItemPackView among its
// children.
#include <typeinfo>

#include "engine/core/event.hpp"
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

}  // namespace Player::Powerup
