/*
 * Sends taps on a shop category button to the shop window and works out whether the button's
 * discount badge shows. Awake makes the click connections and OnDestroy drops them, since their
 * callbacks hold a raw pointer to this object. OnEnable fills the weapon list first and then
 * updates the badge, which is computed from that list alone.
 */
#include "store/ui/shop/ui_weapon_category.hpp"

#include <algorithm>

#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "store/ui/shop/ui_shopping_mall_window.hpp"

namespace Kestrova::UI::Menus {

using WeaponDatas::Category;
using WeaponDatas::WeaponData;

void UIWeaponCategory::Awake() {
    if (_button) _clickHook = _button->onClick.Subscribe([this] { OnClick(); });
    if (_specialButton) _specialHook = _specialButton->onClick.Subscribe([this] { OnClickSpecial(); });
}

void UIWeaponCategory::OnDestroy() {
    _clickHook = {};
    _specialHook = {};
}

void UIWeaponCategory::OnEnable() {
    // The flag is set only after a profile was found, so an enable that comes too early leaves the
    // list for a later one to take.
    if (!_weaponListTaken && App::IsVaild()) {
        if (User::Profile* profile = App::User()) {
            for (WeaponData* weapon : profile->AllWeapons()) _weaponList.emplace_back(weapon);
            _weaponListTaken = true;
        }
    }
    UpdateOffset();
}

void UIWeaponCategory::UpdateOffset() {
    // Stays null for a category without a badge rule, which the check below turns into an early
    // return.
    bool (*inSet)(const WeaponData&, Category) = nullptr;
    if (_catagory == Category::None)
        inSet = [](const WeaponData& weapon, Category) { return weapon.IsSpecial(); };
    else if (_catagory == Category::KestrovaRifle || _catagory == Category::AssaultRifle)
        inSet = [](const WeaponData& weapon, Category category) { return !weapon.IsSpecial() && weapon.WeaponCatagory() == category; };
    if (!inSet || !_offsetObject) return;
    // An empty list gives false, so the badge hides.
    const bool discounted = std::any_of(_weaponList.begin(), _weaponList.end(), [&](const Engine::Ref<WeaponData>& weapon) {
        return weapon && inSet(*weapon, _catagory) && weapon->Discount() > 0;
    });
    _offsetObject->SetActive(discounted);
}

void UIWeaponCategory::OnClick() {
    if (UIShoppingMallWindow* shop = _shoppingMall.get()) shop->ShowWeaponByType(_catagory);
}

void UIWeaponCategory::OnClickSpecial() {
    if (UIShoppingMallWindow* shop = _shoppingMall.get()) shop->ShowSpecialWeapon();
}

}  // namespace Kestrova::UI::Menus
