/*
 * Turns a weapon's stored upgrade value and the selected mission's requirements into what one tab
 * displays. ShowLevel reads the weapon from the owning window and passes a star level to
 * ShowLevelStars, while ShowColor follows the toggle and caches the result of Status. Status
 * combines CanShowDifference, the list from ChangedByNextLevel and CurrentDifferenceLevelNeed. The
 * tab keeps no weapon of its own, so a new weapon or mission shows only once these methods are
 * called again.
 */
#include "ui/menus/upgrades/ui_upgrade_part_name.hpp"

#include "engine/tween/tween.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "ui/menus/upgrades/ui_upgrades.hpp"
#include "ui/menus/weapon/ui_weapon_comparers.hpp"

namespace Kestrova::UI::Menus {

using WeaponDatas::WeaponData;

void UIUpgradePartName::SetRecommended(bool value) { Engine::SetActiveIfPresent(_recommended.get(), value); }
void UIUpgradePartName::SetOrderReady(bool value) { Engine::SetActiveIfPresent(_orderReady.get(), value); }

void UIUpgradePartName::SetValue(bool on) {
    if (Engine::UI::Toggle* toggle = Toggle()) toggle->set_isOn(on);
}

void UIUpgradePartName::OnEnable() {
    Toggle();
    ShowLevel(false);
}

void UIUpgradePartName::test() {
    if (_middleScroll) _middleScroll->Click(num);
}

void UIUpgradePartName::ShowLevel(bool animate) {
    WeaponData* weapon = _updatePage ? _updatePage->SelectWeapon() : nullptr;
    if (!weapon) return;
    // The stored value counts from zero and star levels from one: a stored 0 lights one star, a
    // stored 2 lights three.
    ShowLevelStars(weapon->Upgrades().Get(_partName) + 1, animate);
}

void UIUpgradePartName::ShowLevelStars(int level, bool animate) {
    if (!_starGroup) return;
    const int count = _starGroup->childCount();
    // The silencer has one level: its stars show together once it is bought.
    const bool silencer = _partName == "Silencer";
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* star = _starGroup->GetChild(i)->gameObject();
        const bool shown = silencer ? level > 1 : i < level;
        // Read before SetActive overwrites it. Only stars that change state are animated, so
        // repeated refreshes leave the others still.
        const bool changed = star->activeSelf() != shown;
        star->SetActive(shown);
        if (silencer || !animate || !changed) continue;
        star->transform()->set_localScale({0, 0, 0});
        Engine::Tween::To(star, Engine::TweenKind::Scale, {0, 0, 0, 0}, {1, 1, 1, 0}, kStarSeconds, Engine::Ease::OutQuad);
    }
}

void UIUpgradePartName::ShowColor() {
    const bool on = Value();
    if (_nameLabel) _nameLabel->set_color(on ? Engine::Color::white() : _nameColor);
    Engine::SetActiveIfPresent(_IconOn.get(), on);
    // Only Required lights the marker below; Recommended is kept for LastStatus but leaves the
    // marker hidden.
    _status = Status();
    Engine::SetActiveIfPresent(_requireObject.get(), _status == WeaponParamStatus::Required);
}

bool UIUpgradePartName::CanShowDifference() const {
    LevelData* level = App::Instance() ? App::SelectedLevel() : nullptr;
    return level && (level->LevelType() == LevelData::Type::Normal || level->LevelType() == LevelData::Type::Special);
}

namespace {
// The statistics the part's next level changes, with the weapon's current set.
std::vector<WeaponDatas::Param> ChangedByNextLevel(WeaponData& weapon, const std::string& part) {
    const auto next = weapon.GetUpgradeParamsForPart(part, 1);
    // Without a next level the list is empty, which Status reports as Ok and
    // CurrentDifferenceLevelNeed as false.
    if (!next) return {};
    return weapon.UpgradeParams().DifferenceTo(*next)->DifferenceParam();
}
}  // namespace

bool UIUpgradePartName::CurrentDifferenceLevelNeed() const {
    WeaponData* weapon = _updatePage ? _updatePage->SelectWeapon() : nullptr;
    LevelData* level = App::Instance() ? App::SelectedLevel() : nullptr;
    if (!weapon || !level) return false;
    const WeaponDatas::IParams& current = weapon->UpgradeParams();
    const WeaponDatas::IParams& required = level->WeaponRequirements();
    for (WeaponDatas::Param param : ChangedByNextLevel(*weapon, _partName)) {
        const auto value = current.GetParamValue(param);
        // The weapon's current value is judged, not the one the next level would give. One
        // shortfall is enough, and a statistic without a current value is skipped.
        if (value && !WeaponData::ParamIsEnough(param, value, required.GetParamValue(param))) return true;
    }
    return false;
}

UIUpgradePartName::WeaponParamStatus UIUpgradePartName::Status() const {
    // Passing this test also means SelectedLevel is not null, which the dereference near the end
    // of this method relies on.
    if (!CanShowDifference()) return WeaponParamStatus::Ok;
    WeaponData* weapon = _updatePage ? _updatePage->SelectWeapon() : nullptr;
    if (!weapon) return WeaponParamStatus::Ok;
    const auto changed = ChangedByNextLevel(*weapon, _partName);
    if (changed.empty()) return WeaponParamStatus::Ok;
    if (CurrentDifferenceLevelNeed()) {
        User::Profile* profile = App::User();
        return profile && profile->IsUpgradeRequired() ? WeaponParamStatus::Required : WeaponParamStatus::Recommended;
    }
    const WeaponDatas::IParams& required = App::SelectedLevel()->WeaponRequirements();
    // Reached only without a shortfall. Success needs at least one changed statistic whose
    // requirement is not below kRealRequirement; otherwise the result is Ok.
    for (WeaponDatas::Param param : changed)
        if (!(Weapon::UIWeaponInfoParamComparer::RequiredValue(required, param) < Weapon::UIWeaponInfoParamComparer::kRealRequirement))
            return WeaponParamStatus::Success;
    return WeaponParamStatus::Ok;
}

}  // namespace Kestrova::UI::Menus
