#pragma once
// Store::Offer::StartupBanner::UI::UIStartupStartPackBanner: the starter pack with its weapon. It shows
// while the pack can be opened and its sixth entry (index 5) is a weapon. While active it follows the
// purchase bridge's Changed and fills the five amounts, the title and the buy panel. A completed purchase
// shows the gift popup with the pack's entries, counts a decline (no cancel event: the accept was logged)
// and uses the starter pack up for good; the gift popup's button then thanks for each weapon of the pack
// in entry order, one thank-you popup after the other. Becoming inactive closes the popup. The weapon is
// not presented in 3D.
//
// Authored: "_titleName", "_data" (the pack sold), "_refData" (the comparison price), texts
// "_rewardBanknote", "_gold", "_presiciousAmount", "_slowerAmount", "_assitAimAmount", "_buyPanel",
// "_buyThanks" (the gift popup, a Store::IRewardPopup), "_buyWeaponThanks", "_closeButton" (bound to
// Close), and the base's fields.
#include <vector>

#include "engine/core/event.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/ui/ui_startup_banner.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Store::Offer::StartupBanner::UI {

class UIStartupStartPackBanner : public UIStartupBanner {
public:
    StartupBannerType Type() const override { return StartupBannerType::StartPack; }
    bool CanShow() const override;
    // "Item_Id": the pack's product id.
    AnalyticsParameters Parameters() const override;
    void Show() override;
    void OnAccept() override;
    // The close button: the same as a decline.
    void Close() { OnDecline(); }
    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        UIStartupBanner::Reflect(t);
        t.Field("_titleName", &UIStartupStartPackBanner::_titleName)
            .Field("_data", &UIStartupStartPackBanner::_data)
            .Field("_refData", &UIStartupStartPackBanner::_refData)
            .Field("_rewardBanknote", &UIStartupStartPackBanner::_rewardBanknote)
            .Field("_gold", &UIStartupStartPackBanner::_gold)
            .Field("_presiciousAmount", &UIStartupStartPackBanner::_presiciousAmount)
            .Field("_slowerAmount", &UIStartupStartPackBanner::_slowerAmount)
            .Field("_assitAimAmount", &UIStartupStartPackBanner::_assitAimAmount)
            .Field("_buyPanel", &UIStartupStartPackBanner::_buyPanel)
            .Field("_buyThanks", &UIStartupStartPackBanner::_buyThanks)
            .Field("_buyWeaponThanks", &UIStartupStartPackBanner::_buyWeaponThanks)
            .Field("_closeButton", &UIStartupStartPackBanner::_closeButton);
        t.Method("Close", &UIStartupStartPackBanner::Close);
    }

    // Authored.
    Engine::Ref<Engine::UI::Text> _titleName;
    Engine::Ref<StoreItemPackData> _data, _refData;
    Engine::Ref<Engine::UI::Text> _rewardBanknote, _gold, _presiciousAmount, _slowerAmount, _assitAimAmount;
    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::Component> _buyThanks;
    Engine::Ref<Kestrova::UI::Menus::UIBuyWeaponThanks> _buyWeaponThanks;
    Engine::Ref<Engine::UI::Button> _closeButton;

private:
    void Refresh();
    // Thanks for the weapon at `index` of the list, then for the next once that popup is dismissed.
    void ThankWeapon(std::vector<Engine::Ref<WeaponDatas::WeaponData>> weapons, size_t index);

    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    Engine::Connection _iapChanged, _closeHook;
};

}  // namespace Store::Offer::StartupBanner::UI
