#pragma once
// UIBulletSkinPage: the bullet-skin screen's window. It lists every bullet skin of the inventory (owned
// or not) in a snapping strip of entries, shows the chosen one in the 3D view at the skin's view point,
// offers it through the store's buy panel while it can be bought, and equips an owned one as the
// profile's bullet skin. A completed purchase (the skin's amount changes) turns the buying area into
// the equip button. The chosen skin stays chosen across showings.
//
// Authored fields: "_mask", "_bulletSkinName", "_buyAreasParent", "_buyPanel", "_equipBtn" (its click
// equips), "_isEquipObject", "_bulletItem" (the entry template), "_bulletSaleGrid" (the entries'
// parent), "_refleView", "_rectCenter", plus the window's own.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"
#include "ui/menus/bullet_skin/ui_bullet_skin_toggle.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"

namespace Kestrova::UI::Menus::BulletSkin {

class UIBulletSkinPage : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        HVFramework::Menu::UIWindow::Reflect(t);
        t.Field("_mask", &UIBulletSkinPage::_mask)
            .Field("_bulletSkinName", &UIBulletSkinPage::_bulletSkinName)
            .Field("_buyAreasParent", &UIBulletSkinPage::_buyAreasParent)
            .Field("_buyPanel", &UIBulletSkinPage::_buyPanel)
            .Field("_equipBtn", &UIBulletSkinPage::_equipBtn)
            .Field("_isEquipObject", &UIBulletSkinPage::_isEquipObject)
            .Field("_bulletItem", &UIBulletSkinPage::_bulletItem)
            .Field("_bulletSaleGrid", &UIBulletSkinPage::_bulletSaleGrid)
            .Field("_refleView", &UIBulletSkinPage::_refleView)
            .Field("_rectCenter", &UIBulletSkinPage::_rectCenter);
        t.Method("Equip", &UIBulletSkinPage::Equip);
    }

    WeaponDatas::BulletSkinData* SelectBulletSkin() const { return _selectBulletSkin.get(); }
    void SetSelectBulletSkin(WeaponDatas::BulletSkinData* skin);
    void ToggleBulletSkinOn(UIBulletSkinToggle* toggle);
    void Equip();
    void UpdateUI();
    void CreateSaleList();
    void OnWeaponChoiceMove(int index);
    // Every bullet skin of the profile's inventory, in inventory order, read afresh.
    static std::vector<WeaponDatas::BulletSkinData*> BulletShowList();
    const Arsenal::Strip::CellsOf<UIBulletSkinToggle>& BulletSkinToggles() const { return _BulletSkinToggleList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> _mask;
    Engine::Ref<Engine::UI::Text> _bulletSkinName;
    Engine::Ref<Engine::GameObject> _buyAreasParent;
    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::UI::Button> _equipBtn;
    Engine::Ref<Engine::GameObject> _isEquipObject;
    Engine::Ref<UIBulletSkinToggle> _bulletItem;
    Engine::Ref<Engine::Transform> _bulletSaleGrid;
    Engine::Ref<UIRifleView> _refleView;
    Engine::Ref<UIScrollToMiddle> _rectCenter;

private:
    Engine::IEnumerator MoveToChoice();
    void AddEntry(UIBulletSkinToggle* entry);

    Engine::Ref<WeaponDatas::BulletSkinData> _selectBulletSkin;
    Arsenal::Strip::CellsOf<UIBulletSkinToggle> _BulletSkinToggleList;
    bool _isfirstSound = false;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Menus::BulletSkin
