#pragma once
// Store::Offer::UIOneTimeOfferPopup: the popup of "UIGameUI" that presents a one-time offer: the weapon's
// 3D model (or its download view until the content is there), tier, title and category, the discount,
// where the weapon stays useful, a units-left line, a buy panel selling the weapon at its discount, a
// button to the arsenal and a close button that asks before the offer is given up. The mission runtime
// sets the weapon (`SetInfo`), shows it and waits until it is hidden.
//
// Ways out: a confirmed decline (the dialog's Cancel: the weapon's discount returns to 0, "OfferDeclined"),
// the buy panel's close action at the end of a purchase flow once the weapon is owned ("OfferAccepted"
// once), the arsenal button (leaves the mission), or the back key once dismissable (the discount stays).
// For `_minViewTime` seconds of real time after it opens nothing dismisses it.
//
// Authored: "_discount", "_content", "_extraInfo" (optional), "_currentCity", "_usableUntilCity",
// "_thumbnailCityUsability", "_thumbnailSpecOpsUsability", "_unitsLeft" (optional) (texts),
// "_minViewTime", "_openSound", "_okSound", "_buyPanel" (optional), "_weaponSlot",
// "_weaponDownloadStatus" (a component answering IOfferDownloadView), "_alwaysShowCity", the buttons
// "_arsenalButton" and "_closeButton" (bound to OnGotoArsenal and OnClose), and the fields of
// UIPopupWindow. Methods "OnGotoArsenal", "OnClose".
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/ui/offer_weapon_views.hpp"
#include "store/ui/buy/offer_popup_host.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"

namespace Store::Offer {

class UIOneTimeOfferPopup final : public HVFramework::Menu::UIPopupWindow,
                                  public Mission::IOneTimeOfferPopup,
                                  public Kestrova::UI::Menus::Buy::IOfferPopupHost {
public:
    using OnClosePopup = std::function<void()>;

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_discount", &UIOneTimeOfferPopup::_discount)
            .Field("_content", &UIOneTimeOfferPopup::_content)
            .Field("_extraInfo", &UIOneTimeOfferPopup::_extraInfo)
            .Field("_currentCity", &UIOneTimeOfferPopup::_currentCity)
            .Field("_usableUntilCity", &UIOneTimeOfferPopup::_usableUntilCity)
            .Field("_thumbnailCityUsability", &UIOneTimeOfferPopup::_thumbnailCityUsability)
            .Field("_thumbnailSpecOpsUsability", &UIOneTimeOfferPopup::_thumbnailSpecOpsUsability)
            .Field("_unitsLeft", &UIOneTimeOfferPopup::_unitsLeft)
            .Field("_minViewTime", &UIOneTimeOfferPopup::_minViewTime)
            .Field("_openSound", &UIOneTimeOfferPopup::_openSound)
            .Field("_okSound", &UIOneTimeOfferPopup::_okSound)
            .Field("_buyPanel", &UIOneTimeOfferPopup::_buyPanel)
            .Field("_weaponSlot", &UIOneTimeOfferPopup::_weaponSlot)
            .Field("_weaponDownloadStatus", &UIOneTimeOfferPopup::_weaponDownloadStatus)
            .Field("_alwaysShowCity", &UIOneTimeOfferPopup::_alwaysShowCity)
            .Field("_arsenalButton", &UIOneTimeOfferPopup::_arsenalButton)
            .Field("_closeButton", &UIOneTimeOfferPopup::_closeButton);
        t.Method("OnGotoArsenal", &UIOneTimeOfferPopup::OnGotoArsenal).Method("OnClose", &UIOneTimeOfferPopup::OnClose);
    }

    // Mission::IOneTimeOfferPopup
    void SetInfo(WeaponDatas::WeaponData* weapon) override { _weapon = weapon; }
    void Show() override { UIPopupWindow::Show(); }
    using UIPopupWindow::Show;
    // The panel's end of a purchase flow runs the actions gathered since the popup opened.
    std::function<void()> OfferCloseAction() const override;

    void OnGotoArsenal();
    // Starts the decline question while dismissable.
    void OnClose();

    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    Engine::GameObject* WeaponModel() const { return _weaponStoreInstance.get(); }
    WeaponDatas::WeaponData* PendingWeapon() const { return _pendingWeapon.get(); }

    Engine::Event<> OnMoreInfoPressed;
    Engine::Event<> OnClosed;
    std::vector<OnClosePopup> _onClosePopup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FillUsability();
    void ShowWeaponModel();
    void MakeWeaponModel();
    void OnItemAmountChanged();
    Engine::IEnumerator DeclineTask();
    Engine::IEnumerator ViewTimer();

    Engine::Ref<Engine::UI::Text> _discount, _content, _extraInfo, _currentCity, _usableUntilCity;
    Engine::Ref<Engine::UI::Text> _thumbnailCityUsability, _thumbnailSpecOpsUsability, _unitsLeft;
    float _minViewTime = 0.0f;
    Framework::AudioClipInfo _openSound, _okSound;
    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::Transform> _weaponSlot;
    Engine::Ref<Engine::Component> _weaponDownloadStatus;
    bool _alwaysShowCity = false;
    Engine::Ref<Engine::UI::Button> _arsenalButton, _closeButton;
    std::vector<Engine::Connection> _buttonHooks;

    Engine::Ref<Engine::GameObject> _weaponStoreInstance;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    Engine::Ref<WeaponDatas::WeaponData> _pendingWeapon;
    Engine::Connection _amountChanged;
};

}  // namespace Store::Offer
