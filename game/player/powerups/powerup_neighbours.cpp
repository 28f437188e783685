/*
 * Forwards type questions and purchases to the store pack it holds; without a pack no type matches
 * and nothing is bought.
 */
#include "game/player/powerups/powerup_neighbours.hpp"

#include "game/state/app/app.hpp"

namespace Player::Powerup {

bool StandInStoreItemPack::ContainsItemOfType(const std::type_info& type) const {
    return _pack && _pack->ContainsItemOfType(type);
}

void StandInStoreItemPack::Buy() {
    Hub::IStoreManager* store = App::Store();
    if (!store || !_pack) return;
    store->Buy(_pack.get(), [](Store::BuyResult) {}, Store::Currency::Soft, 1);
}

}  // namespace Player::Powerup
