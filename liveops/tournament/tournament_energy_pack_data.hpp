#pragma once
// TournamentEnergyPackData: the store pack kind that sells tournament energy; an energy pack in every
// other respect.
#include "game/state/store_types/store_item_pack_data.hpp"

class TournamentEnergyPackData : public Store::StoreEnergyPackData {
public:
    static void Reflect(auto& t) { Store::StoreEnergyPackData::Reflect(t); }
};
