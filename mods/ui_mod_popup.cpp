/*
 * Places a popup before handing over to the base window's show, fills the texts of the information
 * popup, and registers the mod types with the engine by their full names.
 */
#include "mods/ui_mod_popup.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/scene/transform.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/mod_manager.hpp"
#include "mods/store/store_mod_pack_data.hpp"

namespace Player::Mod::UI {

void UIModPopupEx::Show(Engine::Vector3 pos, CloseCallback callback) {
    // Moved first, so the base show already works with the new position.
    transform()->set_position(pos);
    UIPopupWindow::Show(std::move(callback));
}

void UIModNotownedPopup::SetupInfo(const std::string& title, const std::string& dec) {
    // Either text may be unassigned; the other is still filled.
    if (_title) _title->set_text(title);
    if (_dec) _dec->set_text(dec);
}

void RegisterModsTypes() {
    Engine::RegisterType<UIModPopupEx>("Player.Mod.UI.UIModPopupEx");
    Engine::RegisterType<UIModNotownedPopup>("Player.Mod.UI.UIModNotownedPopup");
    Engine::RegisterType<ModManager>("Player.Mod.ModManager");
    Engine::RegisterType<Asset::ModAssetsCollector>("Player.Mod.Asset.ModAssetsCollector");
    Store::RegisterModStoreTypes();
}

}  // namespace Player::Mod::UI
