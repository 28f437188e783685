#pragma once
// Kestrova::UI::Menus::UIDailyBonusPopup: the daily-bonus popup of day cards the menus' entry shows when
// a daily prize is due. Each showing fills the cards from the hub's daily bonus; any dismissal (the
// collect button, the back key) collects the day's prize, and collecting twice pays once. A weapon prize
// opens the weapon thank-you popup (going to the hub afterwards), a currency prize the reward
// confirmation popup. The session entry waits on Dismissed before it goes on to the start-up banner.
//
// Authored: the fields of UIPopupWindow, "_dailyBonusCards" (one per day of a week), "_buyWeaponThanks",
// "_giftConfigPopup" (the reward confirmation, a Store::IRewardPopup; the popup counts as dismissed only
// when that one is closed too), "_collectButton" (wired to OnCollect).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "liveops/dailybonus/ui_daily_bonus_card.hpp"
#include "store/reward_popup.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Kestrova::UI::Menus {

class UIDailyBonusPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_dailyBonusCards", &UIDailyBonusPopup::_dailyBonusCards)
            .Field("_buyWeaponThanks", &UIDailyBonusPopup::_buyWeaponThanks)
            .Field("_giftConfigPopup", &UIDailyBonusPopup::_giftConfigPopup)
            .Field("_collectButton", &UIDailyBonusPopup::_collectButton);
        t.Method("OnCollect", &UIDailyBonusPopup::OnCollect);
    }

    // The collect button: collect, then dismiss.
    void OnCollect();
    // Neither this popup nor its reward confirmation popup is active.
    bool Dismissed() const;
    // Fills every card from the daily bonus's week.
    void RefreshCards();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<UIDailyBonusCard>> _dailyBonusCards;
    Engine::Ref<UIBuyWeaponThanks> _buyWeaponThanks;
    Engine::Ref<Store::IRewardPopup> _giftConfigPopup;
    Engine::Ref<Engine::UI::Button> _collectButton;

protected:
    void OnLateEnable() override;

private:
    void Collect();

    Engine::Connection _dismissHook;
    Engine::Connection _collectHook;
};

}  // namespace Kestrova::UI::Menus
