#pragma once
// The comparer rows that set a weapon against the selected mission: each reports a WeaponParamStatus
// and shows the matching icon.
//   UIWeaponInfoParamComparer  one statistic against the level's requirement; a requirement that is
//                              not above 0.1 (after inverting the reload time) hides the row
//   UIWeaponInfoComparer       the weapon's category against the level's allowed categories; shown only
//                              when the list holds the row's own category, with an or-joint unless last
//   UIWeaponTierComparer       the weapon's tier against the player's progress tier ("R<tier>")
// Icons are optional as a group: a row without all three shows none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "game/state/weapons/params.hpp"
#include "ui/menus/weapon/weapon_param_status.hpp"

namespace Kestrova::UI::Menus::Weapon {

class UIAbstractWeaponComparer : public Engine::Behaviour {
public:
    virtual WeaponParamStatus Status() const = 0;

protected:
    // Shows exactly the icon of the status; nothing unless all three icons exist.
    static void ShowStatusIcon(WeaponParamStatus status, Engine::GameObject* ok, Engine::GameObject* recommended,
                               Engine::GameObject* required);
};

class UIWeaponInfoComparer : public UIAbstractWeaponComparer {
public:
    WeaponParamStatus Status() const override;
    void SetParams(WeaponDatas::Category selectedCategory, std::vector<WeaponDatas::Category> allowedCategories,
                   bool required);
    void SetIsLast(bool value);
    WeaponDatas::Category Catagory() const { return _catagory; }

    static void Reflect(auto& t) {
        t.Field("_catagory", &UIWeaponInfoComparer::_catagory)
            .Field("_kestrovaCatagory", &UIWeaponInfoComparer::_kestrovaCatagory)
            .Field("_shotAssitCatagory", &UIWeaponInfoComparer::_shotAssitCatagory)
            .Field("_pistolCatagory", &UIWeaponInfoComparer::_pistolCatagory)
            .Field("_recommendedIcon", &UIWeaponInfoComparer::_recommendedIcon)
            .Field("_requiredIcon", &UIWeaponInfoComparer::_requiredIcon)
            .Field("_OkIcon", &UIWeaponInfoComparer::_OkIcon)
            .Field("_orObject", &UIWeaponInfoComparer::_orObject)
            .Field("_TypeWeapon", &UIWeaponInfoComparer::_TypeWeapon);
    }

    WeaponDatas::Category _catagory = WeaponDatas::Category::None;
    Engine::Ref<Engine::GameObject> _kestrovaCatagory, _shotAssitCatagory, _pistolCatagory;
    Engine::Ref<Engine::GameObject> _recommendedIcon, _requiredIcon, _OkIcon, _orObject;
    Engine::Ref<Engine::UI::Text> _TypeWeapon;

private:
    void UpdateUI();
    std::vector<WeaponDatas::Category> _allowedCategories;
    WeaponDatas::Category _selectedCategory = WeaponDatas::Category::None;
    bool _required = false;
};

class UIWeaponInfoParamComparer : public UIAbstractWeaponComparer {
public:
    WeaponParamStatus Status() const override;
    // Borrowed sets, copied for later refreshes; `upgrade` may be absent.
    void SetParams(const WeaponDatas::IParams* current, const WeaponDatas::IParams* recommended, bool required,
                   const WeaponDatas::IParams* upgrade);
    bool ParamsIsEnough(const WeaponDatas::IParams& current, const WeaponDatas::IParams& recommended) const;
    void ShowSignalPicture();
    void SetParaActive(bool active);
    WeaponDatas::Param ParamType() const { return _paramType; }
    // The set's requirement for the statistic as a number, the reciprocal for the reload time; a
    // requirement that is not above kRealRequirement asks nothing.
    static float RequiredValue(const WeaponDatas::IParams& required, WeaponDatas::Param param);
    static constexpr float kRealRequirement = 0.1f;

    static void Reflect(auto& t) {
        t.Field("_paramType", &UIWeaponInfoParamComparer::_paramType)
            .Field("_recommendedIcon", &UIWeaponInfoParamComparer::_recommendedIcon)
            .Field("_requiredIcon", &UIWeaponInfoParamComparer::_requiredIcon)
            .Field("_OkIcon", &UIWeaponInfoParamComparer::_OkIcon)
            .Field("_parameterLabel", &UIWeaponInfoParamComparer::_parameterLabel)
            .Field("_parameterText", &UIWeaponInfoParamComparer::_parameterText);
    }

    WeaponDatas::Param _paramType = WeaponDatas::Param::Damage;
    Engine::Ref<Engine::GameObject> _recommendedIcon, _requiredIcon, _OkIcon;
    Engine::Ref<Engine::UI::Text> _parameterLabel;
    std::string _parameterText;

private:
    void UpdateUI();
    std::unique_ptr<WeaponDatas::Params> _currentParams, _upgradedParams, _recommendParams;
    bool _paramsRequired = false;
};

class UIWeaponTierComparer : public UIAbstractWeaponComparer {
public:
    WeaponParamStatus Status() const override {
        return _isRequirementMet ? WeaponParamStatus::Ok : WeaponParamStatus::Required;
    }
    void Setup(bool isRequirementMet, int regionMaxTier);

    static void Reflect(auto& t) {
        t.Field("_labelMaxTier", &UIWeaponTierComparer::_labelMaxTier)
            .Field("_iconCheckmark", &UIWeaponTierComparer::_iconCheckmark)
            .Field("_iconRequired", &UIWeaponTierComparer::_iconRequired);
    }

    Engine::Ref<Engine::UI::Text> _labelMaxTier;
    Engine::Ref<Engine::GameObject> _iconCheckmark, _iconRequired;

private:
    bool _isRequirementMet = false;
};

}  // namespace Kestrova::UI::Menus::Weapon
