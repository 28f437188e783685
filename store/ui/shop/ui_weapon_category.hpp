#pragma once
// Kestrova::UI::Menus::UIWeaponCategory: one category button of the shop window, or its special-weapons
// button (category None), with a discount badge. When enabled the badge shows whether a weapon of its
// set is discounted now: the special weapons for None, the weapons of the category that are not special
// for KestrovaRifle and AssaultRifle; the badge of any other category stays as it is. The inventory's
// weapons are taken once, their discounts read at every enable.
//
// Authored: "_shoppingMall", "_catagory", "_offsetObject" (the badge), "_button" (wired to OnClick),
// "_specialButton" (wired to OnClickSpecial).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus {

class UIShoppingMallWindow;

class UIWeaponCategory : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_shoppingMall", &UIWeaponCategory::_shoppingMall)
            .Field("_catagory", &UIWeaponCategory::_catagory)
            .Field("_offsetObject", &UIWeaponCategory::_offsetObject)
            .Field("_button", &UIWeaponCategory::_button)
            .Field("_specialButton", &UIWeaponCategory::_specialButton);
    }

    // The arsenal on the button's category.
    void OnClick();
    // The arsenal on the special weapons.
    void OnClickSpecial();
    WeaponDatas::Category Catagory() const { return _catagory; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<UIShoppingMallWindow> _shoppingMall;
    WeaponDatas::Category _catagory = WeaponDatas::Category::None;
    Engine::Ref<Engine::GameObject> _offsetObject;
    Engine::Ref<Engine::UI::Button> _button, _specialButton;

private:
    void UpdateOffset();

    std::vector<Engine::Ref<WeaponDatas::WeaponData>> _weaponList;
    bool _weaponListTaken = false;
    Engine::Connection _clickHook, _specialHook;
};

}  // namespace Kestrova::UI::Menus
