#pragma once
// UIArsenalWeaponToggle: one weapon cell of the arsenal's and my weapons' strips: the title (white while
// on), owned mark, equipped icon, upgrade progress, tier text ("R" and the weapon's tier), the discount
// badge with its countdown, and the marker of a delivered part upgrade ready to collect.
//
// Authored fields: "_toggle" (of UIToggleMove), "_titleLabel", "_ownedObject", "_upgradesArrived",
// "_equipIcon", "_regionCanPlayObject", "_regionText", "_upgradesNum" (Engine.UI.Slider), "_regionColor",
// "_regionOffColor", "_toggleOffColor", "_discountObject", "_discountLabel", "_discountText",
// "_discountTime", "_data".
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/store_types/order.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/framework/widgets/small_widgets.hpp"

namespace Kestrova::UI::Menus::Arsenal {

class UIArsenalWeaponToggle : public UIToggleMove {
public:
    static void Reflect(auto& t) {
        UIToggleMove::Reflect(t);
        t.Field("_titleLabel", &UIArsenalWeaponToggle::_titleLabel)
            .Field("_ownedObject", &UIArsenalWeaponToggle::_ownedObject)
            .Field("_upgradesArrived", &UIArsenalWeaponToggle::_upgradesArrived)
            .Field("_equipIcon", &UIArsenalWeaponToggle::_equipIcon)
            .Field("_regionCanPlayObject", &UIArsenalWeaponToggle::_regionCanPlayObject)
            .Field("_regionText", &UIArsenalWeaponToggle::_regionText)
            .Field("_upgradesNum", &UIArsenalWeaponToggle::_upgradesNum)
            .Field("_regionColor", &UIArsenalWeaponToggle::_regionColor)
            .Field("_regionOffColor", &UIArsenalWeaponToggle::_regionOffColor)
            .Field("_toggleOffColor", &UIArsenalWeaponToggle::_toggleOffColor)
            .Field("_discountObject", &UIArsenalWeaponToggle::_discountObject)
            .Field("_discountLabel", &UIArsenalWeaponToggle::_discountLabel)
            .Field("_discountText", &UIArsenalWeaponToggle::_discountText)
            .Field("_discountTime", &UIArsenalWeaponToggle::_discountTime)
            .Field("_data", &UIArsenalWeaponToggle::_data);
    }

    WeaponDatas::WeaponData* Data() const { return _data.get(); }
    void SetData(WeaponDatas::WeaponData* weapon);
    void SetValue(bool on);

    void UpdateUI();
    void UpdateDiscountUI();
    void UpdateUpgradesArrived();

    void Awake() override;
    void OnDestroy() override;

    // Whether a ready delivered order of the store holds a part of the weapon.
    static bool HasArrivedUpgrade(const WeaponDatas::WeaponData* weapon);

    Engine::Ref<Engine::UI::Text> _titleLabel;
    Engine::Ref<Engine::GameObject> _ownedObject;
    Engine::Ref<Engine::GameObject> _upgradesArrived;
    Engine::Ref<Engine::GameObject> _equipIcon;
    Engine::Ref<Engine::GameObject> _regionCanPlayObject;
    Engine::Ref<Engine::UI::Text> _regionText;
    Engine::Ref<Engine::UI::Slider> _upgradesNum;
    Engine::Color _regionColor = Engine::Color::white();
    Engine::Color _regionOffColor = Engine::Color::white();
    Engine::Color _toggleOffColor = Engine::Color::white();
    Engine::Ref<Engine::GameObject> _discountObject;
    Engine::Ref<Engine::UI::Text> _discountLabel;
    std::string _discountText;
    Engine::Ref<Engine::UI::Text> _discountTime;
    Engine::Ref<WeaponDatas::WeaponData> _data;

private:
    Engine::Connection _orderUpdated;
};

}  // namespace Kestrova::UI::Menus::Arsenal
