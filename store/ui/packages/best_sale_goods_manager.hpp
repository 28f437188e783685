#pragma once
// The two best-sale packs the store cards mark: one of soft currency ("rmb") and one of hard currency
// ("gold"), each named by its unique id together with the pack it is measured against.
//
// Kestrova::UI::Menus::BestSaleData: "_uniqueID", "_refUniqueID", "_sprite" (a sprite name) and "_name"
// (the localized text of the name key it was built with).
// Kestrova::UI::Menus::UIPackagesConfig (asset "Store/PackagesConfig"): "_bestSaleRmbItem", "_bestSaleGoldItem".
// Kestrova::UI::Menus::BestSaleGoodsManager ("Kestrova.UI.Menus.BestSaleGoodsManager" on the hub's
// template): "_config"; `OnHub()` is the hub's accessor of it (none without a hub or the component).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Kestrova::UI::Menus {

class BestSaleData {
public:
    BestSaleData() = default;
    // Keeps the ids and the sprite, and the localized text of the name key.
    BestSaleData(std::string uniqueId, std::string refUniqueId, std::string sprite, std::string_view nameKey);

    const std::string& UniqueID() const { return _uniqueID; }
    const std::string& RefUniqueID() const { return _refUniqueID; }
    const std::string& Sprite() const { return _sprite; }
    const std::string& Name() const { return _name; }

    std::string _uniqueID;  // a pack's unique id (Store::StorePackDataPickerAttribute)
    std::string _refUniqueID;
    std::string _sprite;
    std::string _name;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BestSaleData, _uniqueID, _refUniqueID, _sprite, _name)

class UIPackagesConfig : public Engine::ScriptableObject {
public:
    static constexpr const char* kResourceName = "Store/PackagesConfig";
    static void Reflect(auto& t) {
        t.Field("_bestSaleRmbItem", &UIPackagesConfig::_bestSaleRmbItem)
            .Field("_bestSaleGoldItem", &UIPackagesConfig::_bestSaleGoldItem);
    }

    BestSaleData _bestSaleRmbItem;
    BestSaleData _bestSaleGoldItem;
};

class BestSaleGoodsManager : public Engine::Behaviour {
public:
    // The component on the hub's object; none without the hub or the component.
    static BestSaleGoodsManager* OnHub();

    // Empty records without a config.
    const BestSaleData& BestSaleRmbItem() const;
    const BestSaleData& BestSaleGoldItem() const;
    // Whether the pack is one of the two best-sale packs (by unique id; an empty id marks nothing).
    bool IsBestSale(const Store::StoreItemPackData& pack) const;

    static void Reflect(auto& t) { t.Field("_config", &BestSaleGoodsManager::_config); }

    Engine::Ref<UIPackagesConfig> _config;
};

}  // namespace Kestrova::UI::Menus
