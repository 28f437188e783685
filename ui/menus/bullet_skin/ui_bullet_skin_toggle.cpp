/*
 * Shows one bullet skin as a strip entry: its name, discount, owned mark and equip icon. Both
 * setters end in UpdateUI, so setting the on state also redraws the entry.
 */
#include "ui/menus/bullet_skin/ui_bullet_skin_toggle.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"

namespace Kestrova::UI::Menus::BulletSkin {

void UIBulletSkinToggle::SetData(WeaponDatas::BulletSkinData* skin) {
    _data = skin;
    UpdateUI();
}

void UIBulletSkinToggle::SetValue(bool on) {
    // The toggle's listeners may run inside this call, before the redraw below.
    if (_toggle) _toggle->set_isOn(on);
    UpdateUI();
}

void UIBulletSkinToggle::UpdateUI() {
    WeaponDatas::BulletSkinData* skin = _data.get();
    // Without a skin the entry keeps what it last showed.
    if (!skin) return;
    Arsenal::Strip::ShowDiscount({_discountObject.get(), _discountLabel.get(), _discountText, _discountTime.get()}, skin);
    if (_bulletSkinName) _bulletSkinName->set_text(Engine::Localization::Get(skin->Title()));
    if (_ownObject) _ownObject->SetActive(skin->Owend());
    // Without an App or a user the icon is left as it is.
    if (_equipIcon && App::Instance())
        if (User::Profile* profile = App::User()) _equipIcon->SetActive(profile->SelectedBulletSkin() == skin);
}

}  // namespace Kestrova::UI::Menus::BulletSkin
