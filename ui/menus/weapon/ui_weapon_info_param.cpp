/*
 * Formats a single statistic and writes it to a row's value and upgrade labels. SetParams clones
 * the sets it is given and then runs UpdateUISlider, which works from those copies alone and can
 * therefore be called again by itself. FormatParam does the text for both labels, so the current
 * and the upgraded value share one format.
 */
#include "ui/menus/weapon/ui_weapon_info_param.hpp"

#include <variant>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus::Weapon {

namespace {
std::unique_ptr<WeaponDatas::Params> Copy(const WeaponDatas::IParams* params) {
    return params ? params->Clone() : nullptr;
}
}  // namespace

std::string FormatParam(const std::string& key, const WeaponDatas::IParams& params, WeaponDatas::Param param) {
    const auto value = params.GetParamValue(param);
    if (!value) return {};
    // The visitor is compiled for every alternative of the variant, hence the fixed return type
    // and the compile-time branches. A flag fills the placeholder with 1 or 0.
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>) return Engine::Localization::Format(key, {v});
            else if constexpr (std::is_same_v<V, int32_t>) return Engine::Localization::Format(key, {static_cast<int>(v)});
            else if constexpr (std::is_same_v<V, bool>) return Engine::Localization::Format(key, {v ? 1 : 0});
            else return {};
        },
        *value);
}

// Only stores the bindings; the labels are written by the next UpdateUISlider.
void UIWeaponInfoParam::Setup(WeaponDatas::Param type, std::string format, Engine::UI::Text* value,
                              Engine::UI::Text* upgrade, Engine::UI::Text* name) {
    _paramType = type;
    _parameterText = std::move(format);
    _parameterLabel = value;
    _upgradeParamLabel = upgrade;
    _paramsName = name;
}

void UIWeaponInfoParam::SetParams(const WeaponDatas::IParams* current, const WeaponDatas::IParams* upgrade,
                                  const WeaponDatas::IParams* maxed) {
    _currentParams = Copy(current);
    _upgradeParams = Copy(upgrade);
    _maxedParams = Copy(maxed);
    UpdateUISlider();
}

void UIWeaponInfoParam::SetParamsColor(Engine::Color color) {
    if (_paramsName) _paramsName->set_color(color);
}

void UIWeaponInfoParam::SetNoUpgrade() {
    if (_upgradeParamLabel) _upgradeParamLabel->gameObject()->SetActive(false);
}

void UIWeaponInfoParam::UpdateUISlider() {
    // Cleared first, so no value from an earlier preview remains when a return below is taken.
    if (_upgradeParamLabel) _upgradeParamLabel->set_text("");
    if (!_currentParams) return;
    if (_parameterLabel) _parameterLabel->set_text(FormatParam(_parameterText, *_currentParams, _paramType));
    if (_maxedParams && _upgradeParamLabel)
        _upgradeParamLabel->set_text(FormatParam(_parameterText, *_maxedParams, _paramType));
    if (!_upgradeParams) return;
    // An upgrade that leaves this statistic alone hides the label: 12 against 12 hides it, 12
    // against 15 shows the formatted 15.
    if (_currentParams->GetParamValue(_paramType) == _upgradeParams->GetParamValue(_paramType)) {
        SetNoUpgrade();
        return;
    }
    if (!_upgradeParamLabel) return;
    _upgradeParamLabel->set_text(FormatParam(_parameterText, *_upgradeParams, _paramType));
    // Needed because an earlier preview without a change may have hidden the label through
    // SetNoUpgrade.
    _upgradeParamLabel->gameObject()->SetActive(true);
}

}  // namespace Kestrova::UI::Menus::Weapon
