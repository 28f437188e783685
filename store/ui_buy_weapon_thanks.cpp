#include "store/ui_buy_weapon_thanks.hpp"

#include <memory>
#include <utility>

#include "store/weapon_reveal.hpp"

namespace Kestrova::UI::Menus {

void UIBuyWeaponThanks::Show(WeaponDatas::WeaponData* weapon, const std::string&, const std::string&, bool gotoHub,
                             std::function<void()> dissmissed) {
    _weapon = weapon;
    _goToHub = gotoHub;
    // The window raises its close callback on every deactivation until the next Show; the
    // continuation is taken out on the first so it runs once.
    auto pending = std::make_shared<std::function<void()>>(std::move(dissmissed));
    UIPopupWindow::Show([pending](HVFramework::Menu::UIWindow*) {
        std::function<void()> run = std::exchange(*pending, nullptr);
        if (run) run();
    });
    // The reveal stands inside the window, so it starts once the window is up and hides with it.
    if (auto* reveal = dynamic_cast<Store::IWeaponReveal*>(_weapon3DView.get())) reveal->ShowWeaponAnimation(weapon);
}

}  // namespace Kestrova::UI::Menus
