/*
 * Declares the page's state and the calls that drive it. The engine callbacks build and refresh
 * the page, and the public methods change the selection, equip it or open the upgrade screen. The
 * selection, the weapon list and the cells belong together: the n-th cell shows the n-th listed
 * weapon, and the selection decides which cell is on.
 */
#pragma once
// UIMyWeaponPage: the owned weapons in one strip of weapon cells, with the arsenal's selection,
// centring, equipping and full 3D view, and nothing to buy. The owned list is made on the first build
// and only grows: a weapon bought later gets its cell at the next enabling.
//
// Authored fields: "_weaponInfo", "_control", "_updateScreen", "_mask", "_myWeaponName", "_equipBtn",
// "_updateButton", "_isMaxButton", "_weaponItem" (the cell template), "_weaponSaleGrid", "_refleView",
// "_rectCenter", "_upgradesArrived", "_showWeaponTip", "_showWeaponName", "_backBar", "_leftPanel",
// "_rightPanel", plus the window's own.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"

namespace Kestrova::UI::Menus::Arsenal {

// IWeaponTipPage supplies ShowWeaponTipText, through which the full view is opened and closed on
// this page.
class UIMyWeaponPage : public HVFramework::Menu::UIWindow, public IWeaponTipPage {
public:
    static void Reflect(auto& t) {
        // The base goes first so that the window's own fields are bound as well.
        HVFramework::Menu::UIWindow::Reflect(t);
        // Each string is the name the authored data binds by, so it has to change together with
        // that data.
        t.Field("_weaponInfo", &UIMyWeaponPage::_weaponInfo)
            .Field("_control", &UIMyWeaponPage::_control)
            .Field("_updateScreen", &UIMyWeaponPage::_updateScreen)
            .Field("_mask", &UIMyWeaponPage::_mask)
            .Field("_myWeaponName", &UIMyWeaponPage::_myWeaponName)
            .Field("_equipBtn", &UIMyWeaponPage::_equipBtn)
            .Field("_updateButton", &UIMyWeaponPage::_updateButton)
            .Field("_isMaxButton", &UIMyWeaponPage::_isMaxButton)
            .Field("_weaponItem", &UIMyWeaponPage::_weaponItem)
            .Field("_weaponSaleGrid", &UIMyWeaponPage::_weaponSaleGrid)
            .Field("_refleView", &UIMyWeaponPage::_refleView)
            .Field("_rectCenter", &UIMyWeaponPage::_rectCenter)
            .Field("_upgradesArrived", &UIMyWeaponPage::_upgradesArrived)
            .Field("_showWeaponTip", &UIMyWeaponPage::_showWeaponTip)
            .Field("_showWeaponName", &UIMyWeaponPage::_showWeaponName)
            .Field("_backBar", &UIMyWeaponPage::_backBar)
            .Field("_leftPanel", &UIMyWeaponPage::_leftPanel)
            .Field("_rightPanel", &UIMyWeaponPage::_rightPanel);
        // These can be called by name. Awake already ties Equip to the click of _equipBtn, so
        // binding it to that button in the authored data too would run it twice per click.
        t.Method("Equip", &UIMyWeaponPage::Equip).Method("ShowUpdateUI", &UIMyWeaponPage::ShowUpdateUI);
    }

    WeaponDatas::WeaponData* SelectWeapon() const { return _selectWeapon.get(); }
    // Null is allowed and means "choose again": the equipped weapon, or else the first listed.
    void SetSelectWeapon(WeaponDatas::WeaponData* weapon);
    void Equip();
    void ShowUpdateUI();
    void ShowWeaponTipText(bool isShow) override;
    // Handles weapon cells despite its name; it is the listener AddCell attaches to each cell's
    // toggle.
    void ToggleBulletSkinOn(UIArsenalWeaponToggle* cell);
    // The index counts from 0, unlike Strip::PositionOf, which counts from 1.
    void OnToggleWeaponChanged(int index);
    void UpdateUI();
    void CreateSaleList();
    void SetWeaponInfo();
    void UpdateUpgradesArrived();
    // Returned by reference, and a later CreateSaleList replaces the contents, so iterators into
    // it do not outlast an enabling.
    const std::vector<WeaponDatas::WeaponData*>& WeaponShowList() const { return _weaponShowList; }
    const Strip::Cells& WeaponToggles() const { return _MyWeaponToggleList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The references from here to _rightPanel are filled from authored data and may be empty; the
    // page tests them before use.
    Engine::Ref<Weapon::UIWeaponInfo> _weaponInfo;
    Engine::Ref<UIControl> _control;
    Engine::Ref<UIScreen> _updateScreen;
    Engine::Ref<Engine::GameObject> _mask;
    Engine::Ref<Engine::UI::Text> _myWeaponName;
    Engine::Ref<Engine::UI::Button> _equipBtn;
    Engine::Ref<Engine::GameObject> _updateButton;
    Engine::Ref<Engine::GameObject> _isMaxButton;
    Engine::Ref<UIArsenalWeaponToggle> _weaponItem;
    Engine::Ref<Engine::Transform> _weaponSaleGrid;
    Engine::Ref<UIRifleView> _refleView;
    Engine::Ref<UIScrollToMiddle> _rectCenter;
    Engine::Ref<Engine::GameObject> _upgradesArrived;
    // Strip::ShowWeaponTipText reads this and the next four fields directly from the page, so they
    // must stay public and keep their names.
    Engine::Ref<Engine::UI::Text> _showWeaponTip;
    Engine::Ref<Engine::UI::Text> _showWeaponName;
    Engine::Ref<Engine::GameObject> _backBar;
    Engine::Ref<Engine::Transform> _leftPanel;
    Engine::Ref<Engine::Transform> _rightPanel;

private:
    Engine::IEnumerator MoveToChoice();
    void AddCell(UIArsenalWeaponToggle* cell);

    // The weapon being looked at, which may differ from the one the profile has equipped until
    // Equip succeeds.
    Engine::Ref<WeaponDatas::WeaponData> _selectWeapon;
    // Plain pointers to weapons the profile hands out; the page does not own them and must not
    // delete them.
    std::vector<WeaponDatas::WeaponData*> _weaponShowList;
    // Separates the first build, which takes owned weapons only, from later ones, which also keep
    // what is already listed.
    bool _listMade = false;
    Strip::Cells _MyWeaponToggleList;
    // True once the first turn-on since enabling has passed, so later ones make the click sound.
    bool _isfirstSound = false;
    // Holds the profile, inventory and button subscriptions, whose callbacks capture this page;
    // OnDestroy drops them.
    std::vector<Engine::Connection> _connections;
    // One entry per watched cell. Cells are reused across enablings, so each is subscribed only
    // when it joins the strip.
    std::vector<Engine::Connection> _cellConnections;
};

}  // namespace Kestrova::UI::Menus::Arsenal
