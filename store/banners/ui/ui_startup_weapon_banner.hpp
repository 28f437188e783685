#pragma once
// Store::Offer::StartupBanner::UI::UIStartupWeaponBanner: the sale weapon with the best discount (asked of
// the hub's offers). Without such a weapon it does not show. While active it shows the weapon's title and
// category, its discount, the special missions it stays usable for, the weapon's 3D store view (fetching
// the content first when needed, with the download view following it) and the discount's countdown; the
// weapon camera renders only while no further popup stands over the banner's popup. Accepting opens the
// arsenal on the weapon. Becoming inactive shows the arsenal's own view again and closes the popup.
//
// Authored: "_weaponSlot", "_weaponCamera", "_weaponDownloadStatus" (a Store::Offer::IOfferDownloadView),
// "_popupsManager", texts "_discountLabel", "_weaponTitle", "_extraInfo", "_timeObject" with "_timeText",
// "_rifleView" (its object is hidden while the banner shows), "_control" (the navigator, an
// HVFramework::Menu::IMenuNavigator) with "_arsenalScreen" (the screen it shows), "_arsenal" (an
// IBannerArsenal), "_tween", and the base's fields.
#include "engine/tween/tween.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/ui/ui_startup_banner.hpp"

namespace Store::Offer::StartupBanner::UI {

class UIStartupWeaponBanner : public UIStartupBanner {
public:
    StartupBannerType Type() const override { return StartupBannerType::Weapon; }
    // "Weapon": the weapon's name, "Discount": its discount fraction.
    AnalyticsParameters Parameters() const override;
    void Show() override;
    void OnAccept() override;
    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    HVFramework::Menu::UIWindowManager* Manager() const { return _popupsManager.get(); }
    Engine::GameObject* WeaponStoreInstance() const { return _weaponStoreInstance.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(auto& t) {
        UIStartupBanner::Reflect(t);
        t.Field("_weaponSlot", &UIStartupWeaponBanner::_weaponSlot)
            .Field("_weaponCamera", &UIStartupWeaponBanner::_weaponCamera)
            .Field("_weaponDownloadStatus", &UIStartupWeaponBanner::_weaponDownloadStatus)
            .Field("_popupsManager", &UIStartupWeaponBanner::_popupsManager)
            .Field("_discountLabel", &UIStartupWeaponBanner::_discountLabel)
            .Field("_weaponTitle", &UIStartupWeaponBanner::_weaponTitle)
            .Field("_extraInfo", &UIStartupWeaponBanner::_extraInfo)
            .Field("_timeObject", &UIStartupWeaponBanner::_timeObject)
            .Field("_timeText", &UIStartupWeaponBanner::_timeText)
            .Field("_rifleView", &UIStartupWeaponBanner::_rifleView)
            .Field("_control", &UIStartupWeaponBanner::_control)
            .Field("_arsenalScreen", &UIStartupWeaponBanner::_arsenalScreen)
            .Field("_arsenal", &UIStartupWeaponBanner::_arsenal)
            .Field("_tween", &UIStartupWeaponBanner::_tween);
    }

    // Authored.
    Engine::Ref<Engine::Transform> _weaponSlot;
    Engine::Ref<Engine::GameObject> _weaponCamera;
    Engine::Ref<Engine::Component> _weaponDownloadStatus;
    Engine::Ref<HVFramework::Menu::UIWindowManager> _popupsManager;
    Engine::Ref<Engine::UI::Text> _discountLabel, _weaponTitle, _extraInfo;
    Engine::Ref<Engine::GameObject> _timeObject;
    Engine::Ref<Engine::UI::Text> _timeText;
    Engine::Ref<Engine::Component> _rifleView, _control, _arsenalScreen, _arsenal;
    Engine::Ref<Engine::Tween> _tween;

private:
    void FillExtraInfo();
    void PresentWeapon();
    void MakeWeaponModel();
    void UpdateCountdown();

    Engine::Ref<Engine::GameObject> _weaponStoreInstance;
    Engine::Ref<WeaponDatas::WeaponData> _weapon, _pendingWeapon;
};

}  // namespace Store::Offer::StartupBanner::UI
