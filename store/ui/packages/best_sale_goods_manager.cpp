/*
 * Matches a pack against the two best-sale ids held in the hub component's config, looking each id
 * up in the user's profile.
 */
#include "store/ui/packages/best_sale_goods_manager.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"

namespace Kestrova::UI::Menus {

BestSaleData::BestSaleData(std::string uniqueId, std::string refUniqueId, std::string sprite, std::string_view nameKey)
    : _uniqueID(std::move(uniqueId)),
      _refUniqueID(std::move(refUniqueId)),
      _sprite(std::move(sprite)),
      _name(Engine::Localization::Get(nameKey)) {}

BestSaleGoodsManager* BestSaleGoodsManager::OnHub() {
    if (!App::IsVaild()) return nullptr;
    App* hub = App::Instance();
    return hub ? hub->GetComponent<BestSaleGoodsManager>() : nullptr;
}

namespace {
// A single shared empty record lets both accessors return a reference when there is no config; its
// empty id then makes IsBestSale skip it.
const BestSaleData& Empty() {
    static const BestSaleData empty;
    return empty;
}
}  // namespace

const BestSaleData& BestSaleGoodsManager::BestSaleRmbItem() const { return _config ? _config->_bestSaleRmbItem : Empty(); }
const BestSaleData& BestSaleGoodsManager::BestSaleGoldItem() const { return _config ? _config->_bestSaleGoldItem : Empty(); }

bool BestSaleGoodsManager::IsBestSale(const Store::StoreItemPackData& pack) const {
    User::Profile* profile = App::User();
    if (!profile) return false;
    for (const BestSaleData* record : {&BestSaleGoldItem(), &BestSaleRmbItem()}) {
        if (record->UniqueID().empty()) continue;
        // Compares addresses, not ids: the pack must be the very object the profile returns for
        // that id, so a copy with the same id gives false.
        if (profile->GetPackDataById(record->UniqueID()) == &pack) return true;
    }
    return false;
}

}  // namespace Kestrova::UI::Menus
