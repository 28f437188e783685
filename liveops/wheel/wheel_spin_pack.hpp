#pragma once
// A pack of wheel spins sold by the wheel window's buy panels (a spin of 1 and of 5 slices). Buying it
// adds its spins to the hub's wheel manager, so the paid spin that follows takes spins the player owns and
// the count does not fall below zero. Its own entries are never granted.
#include <cstdint>

#include "game/state/store_types/store_item_pack_data.hpp"

namespace HVFramework::Services::Wheel {

class WheelSpinPack final : public Store::StoreItemPackData {
public:
    int32_t Spins() const { return _spins; }

    // The hub has the wheel manager and the pack gives spins.
    bool CanBuyApply(int quantity) const override;
    // `quantity` packs' spins to the wheel manager; nothing for 0 or less.
    void BuyApply(int quantity) override;

    static void Reflect(auto& t) {
        Store::StoreItemPackData::Reflect(t);
        t.Field("_spins", &WheelSpinPack::_spins);
    }

private:
    int32_t _spins = 1;
};

}  // namespace HVFramework::Services::Wheel
