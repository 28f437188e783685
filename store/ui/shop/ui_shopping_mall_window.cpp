/*
 * Fills the shop's sale carousel and its page markers from the valid promotions, and opens the
 * arsenal at a chosen place. Enabling fixes the number of pages and connects the scroller, the
 * player's inventory and the paging timer; disabling undoes those connections. A page change from
 * the scroller or the timer refreshes only the markers, while an inventory change refreshes the
 * pins as well. The marker refresh also hands the centred page back to the timer, which closes the
 * paging loop.
 */
#include "store/ui/shop/ui_shopping_mall_window.hpp"

#include <algorithm>

#include "framework/core/singleton.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/ui/banner_arsenal.hpp"
#include "store/offers/offers.hpp"
#include "store/ui/shop/ui_weapon_sales_pin.hpp"

namespace Kestrova::UI::Menus {

namespace {

using Store::Offer::StartupBanner::UI::IBannerArsenal;

// Null when the app is not valid or its offers object is of another type; HasPromotion treats that
// like a sale without promotions.
Store::Offer::WeaponSale* Sale() {
    if (!App::IsVaild()) return nullptr;
    auto* holder = dynamic_cast<::Offers*>(App::Offers());
    return holder ? &holder->WeaponSale() : nullptr;
}

bool HasPromotion(const Store::Offer::WeaponSale* sale) { return sale && sale->HasPromotion(); }

// Adds copies of the template under the parent, local transform reset, until it has `count` children.
void FillUp(Engine::Transform* parent, Engine::GameObject* item, int32_t count) {
    // Without a template the child count could never grow and the loop below would not end.
    if (!item) return;
    while (parent->childCount() < count) HVFramework::Util::Utils::ResetLocal(Engine::Instantiate(item, parent)->transform());
}

}  // namespace

IPageCenterScroller* UIShoppingMallWindow::Scroller() const { return dynamic_cast<IPageCenterScroller*>(_scrollCenter.get()); }

void UIShoppingMallWindow::OnEnable() {
    UIWindow::OnEnable();
    // The scroller stores this callback, so it holds a testable reference; the connections below
    // capture the window directly and are released in OnDisable.
    Engine::Ref<UIShoppingMallWindow> self(this);
    if (IPageCenterScroller* scroller = Scroller())
        scroller->SetOnSalePageChanged([self] {
            if (self) self->UpdateTitleUI();
        });
    if (App::IsVaild())
        if (User::Profile* profile = App::User())
            _inventoryChanged = profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData*, int32_t, int32_t) { UpdateUI(); });
    if (UISaleWeaponAnimation* timer = _weaponAnimation.get())
        _pageChanged = timer->OnWeaponPageChanged.Subscribe([this] { UpdateTitleUI(); });
    Store::Offer::WeaponSale* sale = Sale();
    // Set before the refresh because both grids are sized by it. Later refreshes reread the
    // promotions but keep this page count until the window is enabled again.
    if (HasPromotion(sale)) _bestSaleNum = static_cast<int32_t>(sale->ValidPromotions().size());
    UpdateUI();
}

void UIShoppingMallWindow::OnDisable() {
    UIWindow::OnDisable();
    if (IPageCenterScroller* scroller = Scroller()) scroller->SetOnSalePageChanged(nullptr);
    // The inventory goes with the hub: its connection is dropped either way.
    _inventoryChanged = {};
    _pageChanged = {};
}

// Pins go first, so the markers read the centred page after the carousel has been laid out again.
void UIShoppingMallWindow::UpdateUI() {
    UpdateBestSaleUI();
    UpdateTitleUI();
}

void UIShoppingMallWindow::UpdateBestSaleUI() {
    Store::Offer::WeaponSale* sale = Sale();
    Engine::Transform* grid = _weaponSaleGrid.get();
    if (!HasPromotion(sale) || !grid) return;
    // Children are reused and never destroyed. For four pages a grid of two gains two copies; for
    // three pages a grid of five has its last two hidden. The loop further down stops at the page
    // count, so surplus children must be hidden here.
    if (grid->childCount() < _bestSaleNum) {
        FillUp(grid, _weaponSaleItem.get(), _bestSaleNum);
    } else {
        for (int i = _bestSaleNum; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
    }
    const std::vector<Store::Offer::WeaponSalePromotion> promotions = sale->ValidPromotions();
    // The number of valid promotions can drift from the page count while the window is open. If it
    // opened with three and one has ended, two pins are filled and the third is hidden; if a
    // fourth appears, three are still shown.
    const int shown = std::min(static_cast<int>(promotions.size()), static_cast<int>(_bestSaleNum));
    for (int i = 0; i < grid->childCount() && i < _bestSaleNum; ++i) {
        Engine::GameObject* child = grid->GetChild(i)->gameObject();
        if (i >= shown) {
            child->SetActive(false);
            continue;
        }
        // The pin gets its promotion before it is activated, so it does not appear with the data
        // of an earlier refresh.
        if (auto* pin = child->GetComponent<UIWeaponSalesPin>()) pin->ShowWeaponData(promotions[static_cast<size_t>(i)]);
        child->SetActive(true);
    }
    // Called once children have been added, hidden and shown, so the scroller works on the final
    // set.
    if (IPageCenterScroller* scroller = Scroller()) scroller->ResetChildPos();
}

void UIShoppingMallWindow::UpdateTitleUI() {
    Store::Offer::WeaponSale* sale = Sale();
    Engine::Transform* grid = _weaponTitleGrid.get();
    if (!HasPromotion(sale) || !grid) return;
    FillUp(grid, _weaponTitleItem.get(), _bestSaleNum);
    // Switches in both directions: a marker hidden by an earlier, smaller count comes back when
    // the count grows.
    for (int i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(i < _bestSaleNum);
    IPageCenterScroller* scroller = Scroller();
    // Without a scroller the first marker is shown as current.
    const int centred = scroller ? scroller->CurCenterChildIndex() : 0;
    const int valid = static_cast<int>(sale->ValidPromotions().size());
    for (int i = 0; i < grid->childCount() && i < valid; ++i)
        if (auto* marker = grid->GetChild(i)->gameObject()->GetComponent<IPageMarker>()) marker->SetValue(i == centred);
    UISaleWeaponAnimation* timer = _weaponAnimation.get();
    if (!timer) return;
    // The timer wraps at this count, so it is updated before the index. With a single page
    // ChangeToNext does nothing.
    timer->SetMount(_bestSaleNum);
    // A newly centred page restarts the countdown and so gets its full interval, while an
    // unchanged one lets the countdown run on. The fallback of 0 is not passed on when there is no
    // scroller.
    if (scroller) timer->SetCurrentIndex(centred);
}

// Hidden children are included and those without a pin are left out, so a position in the result
// need not equal the position in the grid. The pointers are not owned by the caller.
std::vector<UIWeaponSalesPin*> UIShoppingMallWindow::Pins() const {
    std::vector<UIWeaponSalesPin*> pins;
    if (Engine::Transform* grid = _weaponSaleGrid.get())
        for (Engine::Transform* child : grid->children())
            if (auto* pin = child->gameObject()->GetComponent<UIWeaponSalesPin>()) pins.push_back(pin);
    return pins;
}

std::vector<Engine::GameObject*> UIShoppingMallWindow::Markers() const {
    std::vector<Engine::GameObject*> markers;
    if (Engine::Transform* grid = _weaponTitleGrid.get())
        for (Engine::Transform* child : grid->children()) markers.push_back(child->gameObject());
    return markers;
}

void UIShoppingMallWindow::ShowBestSaleWeapon(WeaponDatas::WeaponData* weapon) {
    // A null weapon skips the selection, yet the arsenal still opens with the choice it already
    // has.
    if (auto* arsenal = dynamic_cast<IBannerArsenal*>(_arsenalPage.get()); arsenal && weapon) {
        if (weapon->IsSpecial())
            arsenal->SetShowSpecial(true);
        else
            arsenal->SetSelecetedCategory(weapon->WeaponCatagory());
        // The special list or the category is chosen first, then the weapon within it, and the
        // screen is shown after both.
        arsenal->SetSelectWeapon(weapon);
    }
    ShowArsenal();
}

void UIShoppingMallWindow::ShowWeaponByType(WeaponDatas::Category category) {
    // The category is set before the screen is shown; without an arsenal page the screen is still
    // requested.
    if (auto* arsenal = dynamic_cast<IBannerArsenal*>(_arsenalPage.get())) arsenal->SetSelecetedCategory(category);
    ShowArsenal();
}

void UIShoppingMallWindow::ShowSpecialWeapon() {
    if (auto* arsenal = dynamic_cast<IBannerArsenal*>(_arsenalPage.get())) arsenal->SetShowSpecial(true);
    ShowArsenal();
}

void UIShoppingMallWindow::ShowArsenal() {
    // Without a navigator no screen opens, but a selection already made on the arsenal page stays.
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menu.get()))
        navigator->ShowScreenComponent(_arsenalScreen.get());
}

}  // namespace Kestrova::UI::Menus
