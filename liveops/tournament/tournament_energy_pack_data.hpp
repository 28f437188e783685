#pragma once
// TournamentEnergyPackData: the store pack kind that sells tournament energy; an energy pack in every
// other respect. Its entries refill the tournament's energy item, so the profile must not also fill
// the mission energy (nor count a mission refill) when one is bought.
#include "game/state/store_types/store_item_pack_data.hpp"

class TournamentEnergyPackData : public Store::StoreEnergyPackData {
public:
    bool RefillsMissionEnergy() const override { return false; }

    static void Reflect(auto& t) { Store::StoreEnergyPackData::Reflect(t); }
};
