#pragma once
// Player::Mod::UI::UIModBuyThanksPopup: the thank-you popup of a mod pack. The buy panel hands it the
// opening's copies (Init) and shows it; Show shows the window as a plain one (no title texts) and starts
// the gacha reveal with one mod card per copy, in order. It stays open during the reveal; once the
// cards are collected it refreshes the mod store's grids when that window is active and enabled, then
// dismisses itself as every thank-you popup does (only when it may be dismissed).
//
// Authored: "_gatch3DView" (optional), "_modStore", and the fields of UIBuyThanks.
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "mods/gacha/gatch_3d_view.hpp"
#include "mods/mod_item.hpp"
#include "mods/ui/ui_mod_store.hpp"
#include "store/ui/buy/pack_thanks.hpp"
#include "store/ui/ui_buy_thanks.hpp"

namespace Player::Mod::UI {

class UIModBuyThanksPopup : public Kestrova::UI::Menus::UIBuyThanks, public Kestrova::UI::Menus::Buy::IModBuyThanks {
public:
    static void Reflect(auto& t) {
        UIBuyThanks::Reflect(t);
        t.Field("_gatch3DView", &UIModBuyThanksPopup::_gatch3DView).Field("_modStore", &UIModBuyThanksPopup::_modStore);
    }

    void Init(const std::vector<std::shared_ptr<ModItem>>& mods) override { _awardItems = mods; }
    void Show() override;
    using UIBuyThanks::Show;

    const std::vector<std::shared_ptr<ModItem>>& AwardItems() const { return _awardItems; }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Gatch::Gatch3DView> _gatch3DView;
    Engine::Ref<UIModStore> _modStore;

private:
    void OnRevealComplete();

    std::vector<std::shared_ptr<ModItem>> _awardItems;
    Engine::Connection _completeHook;
};

}  // namespace Player::Mod::UI
