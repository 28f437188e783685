#include "store/ui_buy_weapon_thanks.hpp"

#include <utility>

#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"
#include "store/weapon_reveal.hpp"

namespace Kestrova::UI::Menus {

void UIBuyWeaponThanks::Show(WeaponDatas::WeaponData* weapon, const std::string&, const std::string&, bool gotoHub,
                             std::function<void()> dissmissed) {
    _weapon = weapon;
    _goToHub = gotoHub;
    KeepDismissed(std::move(dissmissed));
    UIPopupWindow::Show();
    // The reveal stands inside the window, so it starts once the window is up and hides with it.
    if (auto* reveal = dynamic_cast<Store::IWeaponReveal*>(_weapon3DView.get())) reveal->ShowWeaponAnimation(weapon);
}

void UIBuyWeaponThanks::OnHidden() {
    // The flag of this showing: the continuation may show the popup again with another.
    const bool goToHub = _goToHub;
    Engine::Ref<UIBuyWeaponThanks> self(this);
    UIBuyThanks::OnHidden();
    if (!self || !goToHub || !App::IsVaild()) return;
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_control.get())) navigator->ShowScreenComponent(_hub.get());
}

}  // namespace Kestrova::UI::Menus
