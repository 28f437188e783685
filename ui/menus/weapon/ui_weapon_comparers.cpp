/*
 * Decides for each comparer row whether the weapon meets the mission, and turns the answer into
 * active icons, texts and row visibility. The category and statistic rows store their inputs in
 * SetParams and refresh through UpdateUI, where Status yields Ok, or else Required or Recommended
 * depending on the stored flag. The tier row has no Recommended state and switches its two icons
 * directly in Setup. Status reads only stored inputs, so it describes the last SetParams or Setup
 * call.
 */
#include "ui/menus/weapon/ui_weapon_comparers.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/weapon/ui_weapon_info_param.hpp"

namespace Kestrova::UI::Menus::Weapon {

using WeaponDatas::Category;

void UIAbstractWeaponComparer::ShowStatusIcon(WeaponParamStatus status, Engine::GameObject* ok,
                                              Engine::GameObject* recommended, Engine::GameObject* required) {
    if (!ok || !recommended || !required) return;
    ok->SetActive(status == WeaponParamStatus::Ok);
    recommended->SetActive(status == WeaponParamStatus::Recommended);
    required->SetActive(status == WeaponParamStatus::Required);
}

// ---- category row

WeaponParamStatus UIWeaponInfoComparer::Status() const {
    // Tests the weapon's category, not the row's own. With Pistol and AssaultRifle allowed and a
    // Pistol selected, the AssaultRifle row is visible too and also reports Ok.
    if (std::find(_allowedCategories.begin(), _allowedCategories.end(), _selectedCategory) != _allowedCategories.end())
        return WeaponParamStatus::Ok;
    return _required ? WeaponParamStatus::Required : WeaponParamStatus::Recommended;
}

void UIWeaponInfoComparer::SetParams(Category selectedCategory, std::vector<Category> allowedCategories, bool required) {
    _selectedCategory = selectedCategory;
    _allowedCategories = std::move(allowedCategories);
    _required = required;
    UpdateUI();
}

void UIWeaponInfoComparer::SetIsLast(bool value) { Engine::SetActiveIfPresent(_orObject.get(), !value); }

void UIWeaponInfoComparer::UpdateUI() {
    // Leaves before the icons are touched; an inactive row keeps the pictures of its last refresh.
    if (_allowedCategories.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    const bool listed = std::find(_allowedCategories.begin(), _allowedCategories.end(), _catagory) != _allowedCategories.end();
    gameObject()->SetActive(listed);
    ShowStatusIcon(Status(), _OkIcon.get(), _recommendedIcon.get(), _requiredIcon.get());
    // The three category pictures work as a group: if one is absent, the refresh ends here and the
    // type text is not written either.
    if (!_kestrovaCatagory || !_shotAssitCatagory || !_pistolCatagory) return;
    _kestrovaCatagory->SetActive(_catagory == Category::KestrovaRifle);
    _shotAssitCatagory->SetActive(_catagory == Category::AssaultRifle);
    _pistolCatagory->SetActive(_catagory == Category::Pistol);
    if (!_TypeWeapon) return;
    // Categories without a case keep the text the label already has.
    switch (_catagory) {
        case Category::KestrovaRifle: _TypeWeapon->set_text(Engine::Localization::Get("ShopKestrovaType")); break;
        case Category::AssaultRifle: _TypeWeapon->set_text(Engine::Localization::Get("ShopShotGunType")); break;
        case Category::Pistol: _TypeWeapon->set_text(Engine::Localization::Get("WeaponCategoryPistol")); break;
        default: break;
    }
}

// ---- statistic row

bool UIWeaponInfoParamComparer::ParamsIsEnough(const WeaponDatas::IParams& current,
                                               const WeaponDatas::IParams& recommended) const {
    return WeaponDatas::WeaponData::ParamIsEnough(_paramType, current.GetParamValue(_paramType),
                                                  recommended.GetParamValue(_paramType));
}

float UIWeaponInfoParamComparer::RequiredValue(const WeaponDatas::IParams& required, WeaponDatas::Param param) {
    const auto value = required.GetParamValue(param);
    float number = 0;
    if (value) {
        if (const float* f = std::get_if<float>(&*value)) number = *f;
        else if (const int32_t* i = std::get_if<int32_t>(&*value)) number = static_cast<float>(*i);
        else if (const bool* b = std::get_if<bool>(&*value)) number = *b ? 1.0f : 0.0f;
    }
    // A reload time of 0 reads as "not set" (the largest float), so its reciprocal falls below 0.1 too.
    if (WeaponDatas::WeaponData::ParamLessIsBetter(param)) number = 1.0f / number;
    return number;
}

WeaponParamStatus UIWeaponInfoParamComparer::Status() const {
    // Both sets must be present for Ok; without one of them the row reports the requirement as
    // unmet.
    if (_currentParams && _recommendParams && ParamsIsEnough(*_currentParams, *_recommendParams))
        return WeaponParamStatus::Ok;
    return _paramsRequired ? WeaponParamStatus::Required : WeaponParamStatus::Recommended;
}

void UIWeaponInfoParamComparer::SetParams(const WeaponDatas::IParams* current, const WeaponDatas::IParams* recommended,
                                          bool required, const WeaponDatas::IParams* upgrade) {
    // A null argument drops the copy of the earlier call, so no old set takes part in the next
    // Status.
    _currentParams = current ? current->Clone() : nullptr;
    _recommendParams = recommended ? recommended->Clone() : nullptr;
    _upgradedParams = upgrade ? upgrade->Clone() : nullptr;
    _paramsRequired = required;
    UpdateUI();
}

void UIWeaponInfoParamComparer::SetParaActive(bool active) { Engine::SetActiveIfPresent(gameObject(), active); }

void UIWeaponInfoParamComparer::ShowSignalPicture() {
    ShowStatusIcon(Status(), _OkIcon.get(), _recommendedIcon.get(), _requiredIcon.get());
}

void UIWeaponInfoParamComparer::UpdateUI() {
    // Without both sets nothing is touched: label, icons and visibility stay as the last complete
    // refresh left them.
    if (!_currentParams || !_recommendParams) return;
    // Written as a negated "greater than" so that a value that is not a number hides the row as
    // well.
    if (!(RequiredValue(*_recommendParams, _paramType) > kRealRequirement)) {
        SetParaActive(false);
        return;
    }
    // The label shows the requirement as stored, not the inverted number of the test above: a
    // limit of 2 is printed as 2, not 0.5.
    if (_parameterLabel) _parameterLabel->set_text(FormatParam(_parameterText, *_recommendParams, _paramType));
    ShowSignalPicture();
    SetParaActive(true);
}

// ---- tier row

void UIWeaponTierComparer::Setup(bool isRequirementMet, int regionMaxTier) {
    _isRequirementMet = isRequirementMet;
    // Each icon is optional by itself here, unlike in ShowStatusIcon.
    Engine::SetActiveIfPresent(_iconRequired.get(), !isRequirementMet);
    Engine::SetActiveIfPresent(_iconCheckmark.get(), isRequirementMet);
    if (!_labelMaxTier) return;
    // Built by appending: GCC 12 misreports "literal" + std::to_string(n) under -Wrestrict.
    std::string label = "R";
    label += std::to_string(regionMaxTier);
    _labelMaxTier->set_text(label);
}

}  // namespace Kestrova::UI::Menus::Weapon
