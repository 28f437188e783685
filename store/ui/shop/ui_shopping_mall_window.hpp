#pragma once
// Kestrova::UI::Menus::UIShoppingMallWindow: the weapon storefront of the menus. A paged carousel of sale
// pins, one per valid weapon-sale promotion (the remote promotions first, then the sale's cards), paged by
// the timer and by swiping, with a marker per page; and buttons for the weapon categories and the special
// weapons. A pin, a category or the special button opens the arsenal on that weapon or list, and so does
// a weapon pin of the package goods window (the window is their IBestSaleWeaponView).
//
// The carousel is filled only while the sale has a remote promotion: without one the pins and markers
// stay as they are. The number of pins is taken when the window is shown; an inventory change while it
// is shown refreshes the pins and markers (a bought sale weapon leaves the list), a paging step or a
// swipe refreshes the markers.
//
// Authored: "_menu" (an HVFramework::Menu::IMenuNavigator), "_arsenalScreen" (the screen it shows),
// "_arsenalPage" (a Store::Offer::StartupBanner::UI::IBannerArsenal), "_weaponSaleGrid" (the pins' parent),
// "_weaponSaleItem" (the pin template), "_weaponTitleGrid" (the markers' parent), "_weaponTitleItem" (the
// marker template, an IPageMarker), "_scrollCenter" (an IPageCenterScroller), "_weaponAnimation", and the
// window's own.
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/shop/ui_sale_weapon_animation.hpp"

namespace Kestrova::UI::Menus {

class UIWeaponSalesPin;

class UIShoppingMallWindow : public HVFramework::Menu::UIWindow, public IBestSaleWeaponView {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_menu", &UIShoppingMallWindow::_menu)
            .Field("_arsenalScreen", &UIShoppingMallWindow::_arsenalScreen)
            .Field("_arsenalPage", &UIShoppingMallWindow::_arsenalPage)
            .Field("_weaponSaleGrid", &UIShoppingMallWindow::_weaponSaleGrid)
            .Field("_weaponSaleItem", &UIShoppingMallWindow::_weaponSaleItem)
            .Field("_weaponTitleGrid", &UIShoppingMallWindow::_weaponTitleGrid)
            .Field("_weaponTitleItem", &UIShoppingMallWindow::_weaponTitleItem)
            .Field("_scrollCenter", &UIShoppingMallWindow::_scrollCenter)
            .Field("_weaponAnimation", &UIShoppingMallWindow::_weaponAnimation);
    }

    // The arsenal on the weapon: the special list for a special weapon, else the weapon's category; then
    // the arsenal screen.
    void ShowBestSaleWeapon(WeaponDatas::WeaponData* weapon) override;
    void ShowWeaponByType(WeaponDatas::Category category);
    void ShowSpecialWeapon();
    // The pins, then the page markers.
    void UpdateUI();
    int32_t BestSaleNum() const { return _bestSaleNum; }
    // The grid's pins and markers in order, inactive ones too.
    std::vector<UIWeaponSalesPin*> Pins() const;
    std::vector<Engine::GameObject*> Markers() const;

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Component> _menu, _arsenalScreen, _arsenalPage;
    Engine::Ref<Engine::Transform> _weaponSaleGrid;
    Engine::Ref<Engine::GameObject> _weaponSaleItem;
    Engine::Ref<Engine::Transform> _weaponTitleGrid;
    Engine::Ref<Engine::GameObject> _weaponTitleItem;
    Engine::Ref<Engine::Component> _scrollCenter;
    Engine::Ref<UISaleWeaponAnimation> _weaponAnimation;

private:
    void UpdateBestSaleUI();
    void UpdateTitleUI();
    void ShowArsenal();
    IPageCenterScroller* Scroller() const;

    int32_t _bestSaleNum = 0;
    Engine::Connection _inventoryChanged, _pageChanged;
};

}  // namespace Kestrova::UI::Menus
