#pragma once
// Player::Mod::Store::StoreModPackList: the mod packs on sale, authored on the mod manager: the first
// pack, the packs of the mod store (its window sells the first) and those of the pack store.
// Authored: "_firstModPack", "_modStorePackList", "_packStorePackList" (pack assets).
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "game/state/authored_record.hpp"

namespace Player::Mod::Store {

class StoreModPackData;

class StoreModPackList {
public:
    StoreModPackData* FirstModPack() const { return _firstModPack.get(); }
    const std::vector<Engine::Ref<StoreModPackData>>& ModStorePackList() const { return _modStorePackList; }
    const std::vector<Engine::Ref<StoreModPackData>>& PackStorePackList() const { return _packStorePackList; }

    Engine::Ref<StoreModPackData> _firstModPack;
    std::vector<Engine::Ref<StoreModPackData>> _modStorePackList;
    std::vector<Engine::Ref<StoreModPackData>> _packStorePackList;
};

}  // namespace Player::Mod::Store
