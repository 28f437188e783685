#pragma once
// UIWeaponInfoParam: one statistic row of the weapon panel. It shows the current value, and in its
// upgrade label either the value after the previewed part upgrade or the value at full upgrade, each
// through the localized format `_parameterText` (one placeholder for the value).
//
// Authored fields: "_paramType" (WeaponDatas::Param number), "_parameterText" (format key),
// "_paramsName", "_parameterLabel", "_upgradeParamLabel" (Engine.UI.Text; the name label is optional).
//
// A label hidden by an earlier preview stays hidden when it later receives the full-upgrade value: the
// row writes that value and leaves the label's visibility as it found it.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/params.hpp"

namespace Kestrova::UI::Menus::Weapon {

// The localized format `key` filled with the set's value of `param` (empty without a value).
std::string FormatParam(const std::string& key, const WeaponDatas::IParams& params, WeaponDatas::Param param);

class UIWeaponInfoParam : public Engine::Behaviour {
public:
    WeaponDatas::Param ParamType() const { return _paramType; }
    // Borrowed sets, read within the call (the weapon owns its cached sets).
    void SetParams(const WeaponDatas::IParams* current, const WeaponDatas::IParams* upgrade,
                   const WeaponDatas::IParams* maxed);
    void SetParamsColor(Engine::Color color);
    void SetNoUpgrade();
    void UpdateUISlider();

    // For rows built in code.
    void Setup(WeaponDatas::Param type, std::string format, Engine::UI::Text* value, Engine::UI::Text* upgrade,
               Engine::UI::Text* name = nullptr);

    static void Reflect(auto& t) {
        t.Field("_paramType", &UIWeaponInfoParam::_paramType)
            .Field("_parameterText", &UIWeaponInfoParam::_parameterText)
            .Field("_paramsName", &UIWeaponInfoParam::_paramsName)
            .Field("_parameterLabel", &UIWeaponInfoParam::_parameterLabel)
            .Field("_upgradeParamLabel", &UIWeaponInfoParam::_upgradeParamLabel);
    }

private:
    WeaponDatas::Param _paramType = WeaponDatas::Param::Damage;
    std::string _parameterText;
    Engine::Ref<Engine::UI::Text> _paramsName;
    Engine::Ref<Engine::UI::Text> _parameterLabel;
    Engine::Ref<Engine::UI::Text> _upgradeParamLabel;
    // Copies of the last refresh's sets: the weapon may drop its caches after the call.
    std::unique_ptr<WeaponDatas::Params> _currentParams, _upgradeParams, _maxedParams;
};

}  // namespace Kestrova::UI::Menus::Weapon
