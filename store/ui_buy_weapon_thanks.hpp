#pragma once
// Kestrova::UI::Menus::UIBuyWeaponThanks: the thank-you popup of a weapon received. Show keeps the
// weapon, the go-to-hub flag and the continuation and shows the popup; the continuation runs once,
// when the popup is hidden, so a caller that chains reveals (the gift confirmation popup) goes on.
// The title and note are accepted and not shown. Once shown it starts the reveal of the weapon, when
// one is authored (the reveal stands inside the window and hides with it).
//
// Authored: the fields of UIPopupWindow, "_weapon3DView" (optional: the reveal, an IWeaponReveal).
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus {

class UIBuyWeaponThanks : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_weapon3DView", &UIBuyWeaponThanks::_weapon3DView);
    }

    void Show(WeaponDatas::WeaponData* weapon, const std::string& title, const std::string& note, bool gotoHub,
              std::function<void()> dissmissed);
    using UIPopupWindow::Show;

    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    bool GoToHub() const { return _goToHub; }

    Engine::Ref<Engine::Behaviour> _weapon3DView;

private:
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    bool _goToHub = false;
};

}  // namespace Kestrova::UI::Menus
