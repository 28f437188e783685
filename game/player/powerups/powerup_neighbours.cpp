#include "game/player/powerups/powerup_neighbours.hpp"

#include "game/state/app/app.hpp"

namespace Player::Powerup {

bool StandInStoreItemPack::ContainsItemOfType(const std::type_info& type) const {
    for (const Engine::Ref<Engine::ScriptableObject>& item : _items) {
        const Engine::ScriptableObject* held = item.get();
        if (!held) continue;
        const Engine::ScriptableObject& object = *held;
        if (typeid(object) == type) return true;
    }
    return false;
}

void StandInStoreItemPack::Buy() {
    Hub::IStoreManager* store = App::Store();
    if (!store || !_pack) return;
    store->Buy(_pack.get(), [](Store::BuyResult) {}, Store::Currency::Soft, 1);
}

}  // namespace Player::Powerup
