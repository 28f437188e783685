#pragma once
// UIArsenal: the window where the player looks at weapons one by one, buys and equips them and opens
// their part upgrades. It lists a category, the special weapons, an explicit list or one offered weapon
// as a snapping strip of weapon cells; the selected one shows in the 3D view and the statistics panel,
// and below them either the store's buy panel or, for an owned weapon, the equip or upgrade button or
// the fully-upgraded marker. Purchases run in the buy panel; equipping goes through the profile.
//
// Leaving an offer asks first (the navigator's back guard while the offer lasts); a promotion's guard
// resets the page when the player leaves and stays installed afterwards, as authored callers expect.
//
// Authored fields: "_mask", "_weaponInfo", "_rifleView", "_weaponsParent", "_buyAreasParent", "_buyPanel",
// "_equipButton", "_specialButton", "_specialText", "_updateButton", "_upgradesArrived", "_isMaxButton",
// "_control", "_weaponButtonPrefab" (the first cell, under "_weaponsParent"), "_buttonDialogPopup",
// "_buttonDialogPopupText", "_buyTanks", "_updateScreen", "_showWeaponTip", "_showWeaponName",
// "_backBar", "_leftPanel", "_rightPanel", plus the window's own.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/ui/banner_arsenal.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "ui/framework/navigation/arsenal_startup.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"

namespace Kestrova::UI::Menus::Arsenal {

class UIArsenal : public HVFramework::Menu::UIWindow,
                  public IWeaponTipPage,
                  public IArsenalStartup,
                  public Store::Offer::StartupBanner::UI::IBannerArsenal,
                  public Tournament::IArsenalWeaponView {
public:
    using Category = WeaponDatas::Category;

    static void Reflect(auto& t) {
        HVFramework::Menu::UIWindow::Reflect(t);
        t.Field("_mask", &UIArsenal::_mask)
            .Field("_weaponInfo", &UIArsenal::_weaponInfo)
            .Field("_rifleView", &UIArsenal::_rifleView)
            .Field("_weaponsParent", &UIArsenal::_weaponsParent)
            .Field("_buyAreasParent", &UIArsenal::_buyAreasParent)
            .Field("_buyPanel", &UIArsenal::_buyPanel)
            .Field("_equipButton", &UIArsenal::_equipButton)
            .Field("_specialButton", &UIArsenal::_specialButton)
            .Field("_specialText", &UIArsenal::_specialText)
            .Field("_updateButton", &UIArsenal::_updateButton)
            .Field("_upgradesArrived", &UIArsenal::_upgradesArrived)
            .Field("_isMaxButton", &UIArsenal::_isMaxButton)
            .Field("_control", &UIArsenal::_control)
            .Field("_weaponButtonPrefab", &UIArsenal::_weaponButtonPrefab)
            .Field("_buttonDialogPopup", &UIArsenal::_buttonDialogPopup)
            .Field("_buttonDialogPopupText", &UIArsenal::_buttonDialogPopupText)
            .Field("_buyTanks", &UIArsenal::_buyTanks)
            .Field("_updateScreen", &UIArsenal::_updateScreen)
            .Field("_showWeaponTip", &UIArsenal::_showWeaponTip)
            .Field("_showWeaponName", &UIArsenal::_showWeaponName)
            .Field("_backBar", &UIArsenal::_backBar)
            .Field("_leftPanel", &UIArsenal::_leftPanel)
            .Field("_rightPanel", &UIArsenal::_rightPanel);
        t.Method("Equip", &UIArsenal::Equip)
            .Method("ShowUpdateUI", &UIArsenal::ShowUpdateUI)
            .Method("ShowThanksSelectWeapon", &UIArsenal::ShowThanksSelectWeapon);
    }

    Weapon::UIWeaponInfo* WeaponInfo() const { return _weaponInfo.get(); }
    UIRifleView* RifleView() const { return _rifleView.get(); }
    const std::vector<WeaponDatas::WeaponData*>& WeaponShowList() const { return _weaponShowList; }
    void SetWeaponShowList(std::vector<WeaponDatas::WeaponData*> list) { _weaponShowList = std::move(list); }
    // Tournament::IArsenalWeaponView: the weapon selected, the list shown.
    void ShowWeaponAmong(WeaponDatas::WeaponData* weapon, std::vector<WeaponDatas::WeaponData*> list) override {
        SetSelectWeapon(weapon);
        SetWeaponShowList(std::move(list));
    }
    WeaponDatas::WeaponData* SelectWeapon() const { return _selectWeapon.get(); }
    void SetSelectWeapon(WeaponDatas::WeaponData* weapon) override;
    Category SelecetedCategory() const { return _selectWeaponCategory; }
    void SetSelecetedCategory(Category category) override;
    WeaponDatas::WeaponData* Offer() const { return _offer.get(); }
    void SetOffer(WeaponDatas::WeaponData* weapon) override;
    void SetPromo(WeaponDatas::WeaponData* weapon);
    bool ShowSpecial() const { return _showSpecial; }
    void SetShowSpecial(bool value) override { _showSpecial = value; }

    void ShowUpdateUI();
    void ShowThanksSelectWeapon();
    void ShowWeaponTipText(bool isShow) override;
    void Equip();
    void OnWeaponToggleChanged(UIArsenalWeaponToggle* toggle);
    bool CheckCanGoBack();
    bool CheckCanGoBackPromo();
    void ClearOffer();
    void UpdateUI();
    void UpdateWeaponList();
    void ForceChoosingCategory();
    WeaponDatas::WeaponData* FirstWeaponOfCategory() const;
    void UpdateUpgradesArrived();
    void OnToggleWeaponOn(int index);

    const std::vector<WeaponDatas::WeaponData*>& CurrentDisplayWeapons() const { return _currentDisplayWeapons; }
    const Strip::Cells& WeaponToggles() const { return _weaponToggleList; }
    // Set while the window was opened on the upgrades from the special list.
    bool IsUpdate() const { return _isUpdate; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> _mask;
    Engine::Ref<Weapon::UIWeaponInfo> _weaponInfo;
    Engine::Ref<UIRifleView> _rifleView;
    Engine::Ref<Engine::Transform> _weaponsParent;
    Engine::Ref<Engine::GameObject> _buyAreasParent;
    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::UI::Button> _equipButton;
    Engine::Ref<Engine::GameObject> _specialButton;
    Engine::Ref<Engine::UI::Text> _specialText;
    Engine::Ref<Engine::GameObject> _updateButton;
    Engine::Ref<Engine::GameObject> _upgradesArrived;
    Engine::Ref<Engine::GameObject> _isMaxButton;
    Engine::Ref<UIControl> _control;
    Engine::Ref<UIArsenalWeaponToggle> _weaponButtonPrefab;
    Engine::Ref<UIButtonDialogPopup> _buttonDialogPopup;
    std::string _buttonDialogPopupText;
    Engine::Ref<UIBuyWeaponThanks> _buyTanks;
    Engine::Ref<UIScreen> _updateScreen;
    Engine::Ref<Engine::UI::Text> _showWeaponTip;
    Engine::Ref<Engine::UI::Text> _showWeaponName;
    Engine::Ref<Engine::GameObject> _backBar;
    Engine::Ref<Engine::Transform> _leftPanel;
    Engine::Ref<Engine::Transform> _rightPanel;

private:
    Engine::IEnumerator MoveToChoice();
    Engine::IEnumerator ConfirmLeavingOffer();
    void AddCell(UIArsenalWeaponToggle* cell);
    void InstallGuard(bool (UIArsenal::*guard)());

    Engine::Ref<Engine::UI::ScrollRect> _weaponScroll;
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    Category _selectWeaponCategory = Category::None;
    std::vector<WeaponDatas::WeaponData*> _weaponShowList;
    Category _currentWeaponCategory = Category::None;
    bool _wasSpecial = false;
    Engine::Ref<WeaponDatas::WeaponData> _offer;
    std::vector<WeaponDatas::WeaponData*> _currentDisplayWeapons;
    Strip::Cells _weaponToggleList;
    Engine::Ref<UIScrollToMiddle> _rectCenter;
    bool _isfirstSound = false;
    bool _isUpdate = false;
    bool _showSpecial = false;
    std::vector<Engine::Connection> _connections;
    std::vector<Engine::Connection> _cellConnections;
};

}  // namespace Kestrova::UI::Menus::Arsenal
