#pragma once
// Kestrova::UI::Menus::UIBuyWeaponThanks: the thank-you popup of a weapon received, a thank-you popup
// (UIBuyThanks) that presents the weapon in the reveal instead of its title. Show keeps the weapon, the
// go-to-hub flag and the continuation, shows the popup and starts the reveal of the weapon when one is
// authored (the reveal stands inside the window and hides with it). The title and note are accepted
// and not shown. Once hidden: the continuation runs once (so a caller that chains reveals, the gift
// confirmation popup, goes on), then, with go-to-hub, the navigator shows the hub screen.
//
// Authored: the fields of UIBuyThanks, "_weapon3DView" (optional: the reveal, an IWeaponReveal),
// "_control" (the navigator, an HVFramework::Menu::IMenuNavigator), "_hub" (the hub screen), "_arsenal".
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/ui/ui_buy_thanks.hpp"

namespace Kestrova::UI::Menus {

class UIBuyWeaponThanks : public UIBuyThanks {
public:
    static void Reflect(auto& t) {
        UIBuyThanks::Reflect(t);
        t.Field("_weapon3DView", &UIBuyWeaponThanks::_weapon3DView)
            .Field("_control", &UIBuyWeaponThanks::_control)
            .Field("_hub", &UIBuyWeaponThanks::_hub)
            .Field("_arsenal", &UIBuyWeaponThanks::_arsenal);
    }

    void Show(WeaponDatas::WeaponData* weapon, const std::string& title, const std::string& note, bool gotoHub,
              std::function<void()> dissmissed);
    using UIBuyThanks::Show;

    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    bool GoToHub() const { return _goToHub; }

    Engine::Ref<Engine::Behaviour> _weapon3DView;
    Engine::Ref<Engine::Component> _control, _hub, _arsenal;

protected:
    void OnHidden() override;

private:
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    bool _goToHub = false;
};

}  // namespace Kestrova::UI::Menus
