#pragma once
// UIBulletSkinToggle: one entry of the bullet-skin list: a toggle with the skin's title, the owned and
// equipped marks and the discount badge with its countdown (the arsenal cells' badge rules).
//
// Authored fields: "_toggle", "_bulletSkinName", "_equipIcon", "_ownObject", "_discountObject",
// "_discountLabel", "_discountText", "_discountTime", "_data".
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"

namespace Kestrova::UI::Menus::BulletSkin {

class UIBulletSkinToggle : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_toggle", &UIBulletSkinToggle::_toggle)
            .Field("_bulletSkinName", &UIBulletSkinToggle::_bulletSkinName)
            .Field("_equipIcon", &UIBulletSkinToggle::_equipIcon)
            .Field("_ownObject", &UIBulletSkinToggle::_ownObject)
            .Field("_discountObject", &UIBulletSkinToggle::_discountObject)
            .Field("_discountLabel", &UIBulletSkinToggle::_discountLabel)
            .Field("_discountText", &UIBulletSkinToggle::_discountText)
            .Field("_discountTime", &UIBulletSkinToggle::_discountTime)
            .Field("_data", &UIBulletSkinToggle::_data);
    }

    WeaponDatas::BulletSkinData* Data() const { return _data.get(); }
    void SetData(WeaponDatas::BulletSkinData* skin);
    bool Value() const { return _toggle && _toggle->isOn(); }
    void SetValue(bool on);
    Engine::UI::Toggle* Toggle() const { return _toggle.get(); }
    void UpdateUI();

    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Engine::UI::Text> _bulletSkinName;
    Engine::Ref<Engine::GameObject> _equipIcon;
    Engine::Ref<Engine::GameObject> _ownObject;
    Engine::Ref<Engine::GameObject> _discountObject;
    Engine::Ref<Engine::UI::Text> _discountLabel;
    std::string _discountText;
    Engine::Ref<Engine::UI::Text> _discountTime;
    Engine::Ref<WeaponDatas::BulletSkinData> _data;
};

}  // namespace Kestrova::UI::Menus::BulletSkin
