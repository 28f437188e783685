/*
 * Draws one region page from its RegionData and answers which mission types may be played.
 * UpdateUI turns the region's lock, the per-type rules and the progress of its level lists into
 * widget states, and can be called again for another region. The rules look at the first region's
 * progress and the selected weapon, not at the region being drawn, so a pin can be locked inside
 * an unlocked region.
 */
#include "ui/menus/mission/ui_task_region_type.hpp"

#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/profile/profile_campaign.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus::Mission {

namespace {

RegionData* FirstRegion() {
    User::Profile* profile = App::User();
    return profile ? profile->Regions().At(0) : nullptr;
}

// The Number of the first region's top normal level, or nothing without a selected weapon (every rule
// is false then). Without a top level the count is -1, below every threshold.
std::optional<int> FirstRegionTop() {
    User::Profile* profile = App::User();
    if (!profile || !profile->SelectedWeapon()) return std::nullopt;
    RegionData* first = FirstRegion();
    const RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    const LevelData* top = normal ? normal->Top() : nullptr;
    return top ? top->Number() : -1;
}

void SetSlider(const Engine::Ref<Engine::UI::Slider>& slider, float value) {
    if (slider) slider->set_value(value);
}

void ShowSteps(const std::vector<Engine::Ref<Engine::GameObject>>& steps, float filled) {
    // A step lights when `filled` is above its index, so a partly done step counts: 1.5 lights
    // steps 0 and 1, and 0 lights none.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i]) steps[i]->SetActive(filled > static_cast<float>(i));
}

}  // namespace

bool UITaskRegionType::CanPlayFirstMultiKillMission() {
    const auto t = FirstRegionTop();
    // The optional is tested first: without a selected weapon it is empty and must not be
    // dereferenced.
    return t && *t > 18;
}

bool UITaskRegionType::CanPlayFirstWantedMission() {
    const auto t = FirstRegionTop();
    return t && *t > 3;
}

bool UITaskRegionType::CanPlayFirstBiologicalMission() {
    const auto t = FirstRegionTop();
    return t && *t > 12;
}

bool UITaskRegionType::CanPlayFirstSpecOps() {
    // Without a selected weapon every first mission stays shut on the map.
    User::Profile* profile = App::User();
    if (!profile || !profile->SelectedWeapon()) return false;
    return User::Campaign::CanPlayFirstSpecOps(profile->Regions(), profile->SelectedWeapon());
}

int UITaskRegionType::DoneCount(const RegionData::LevelList* list) {
    const LevelData* top = list ? list->Top() : nullptr;
    if (!top) return 0;
    // A top level of Number 4 gives 4, then 5 once the list is all completed; with Numbers
    // starting at 0, a finished list would otherwise stay one short of its full count.
    return top->Number() + (list->IsAllCompleted() ? 1 : 0);
}

// Only computes the answer; the caller passes it to the pin. `locked` is the region's own lock,
// and a completed first level overrides it.
bool UITaskRegionType::SetLocked(bool locked, LevelData::Type type, int RepetitionIndex, const RegionData& selected) {
    auto firstCompleted = [&](const RegionData::LevelList* list, int index) {
        const LevelData* level = list ? list->At(index) : nullptr;
        return level && level->IsCompleted();
    };
    if (type == LevelData::Type::Special) {
        if (firstCompleted(selected.SpecialLevels(), 0)) return false;
        return locked || !CanPlayFirstSpecOps();
    }
    // RepetitionIndex picks both the level in the list and the matching rule. An index outside 0
    // to 2 gets just the region's lock, as do the remaining types.
    if (type == LevelData::Type::Repetition && RepetitionIndex >= 0 && RepetitionIndex <= 2) {
        if (firstCompleted(selected.RepetitionLevels(), RepetitionIndex)) return false;
        const bool open = RepetitionIndex == 0   ? CanPlayFirstMultiKillMission()
                          : RepetitionIndex == 1 ? CanPlayFirstWantedMission()
                                                 : CanPlayFirstBiologicalMission();
        return locked || !open;
    }
    return locked;
}

void UITaskRegionType::UpdateUI(RegionData* selected) {
    if (_missionPins.empty() || !selected) return;
    const bool unlocked = selected->IsUnlocked();
    for (const auto& pin : _missionPins) {
        if (!pin) continue;
        // A pin hidden for an earlier region has to be switched on again here.
        if (selected->HasType(pin->Type(), pin->RepetitionIndex())) {
            pin->gameObject()->SetActive(true);
            pin->SetLocked(SetLocked(!unlocked, pin->Type(), pin->RepetitionIndex(), *selected));
            pin->SetSelected(selected->SelectedLevelType(), selected->SelectedRepetitionIndex());
        } else {
            pin->gameObject()->SetActive(false);
        }
    }
    // An empty portrait name keeps the picture already shown.
    if (_bg && !selected->RegionPreviewPortrait().empty()) _bg->set_texture(selected->RegionPreviewPortrait());

    const auto normalCount = static_cast<float>(selected->NormalLevelsData().size());
    // The guard avoids dividing by zero for a region without normal levels; 3 done of 12 gives
    // 0.25.
    const float progress = normalCount > 0 ? static_cast<float>(DoneCount(selected->NormalLevels())) / normalCount : 0.0f;
    SetSlider(_levelProgress, progress);
    SetSlider(_levelProgressCopy, progress);

    const RegionData::LevelList* special = selected->SpecialLevels();
    const int specialCount = special ? special->Count() : 0;
    // Scales the done levels to 5 steps: 3 of 10 gives 1.5, which ShowSteps draws as two lit
    // steps.
    const float steps = specialCount > 0 ? static_cast<float>(DoneCount(special)) / static_cast<float>(specialCount) * 5.0f : 0.0f;
    ShowSteps(_specialSliderList, steps);
    ShowSteps(_specialSliderListCopy, steps);

    if (_lock) _lock->SetActive(!unlocked);
    if (_content) _content->SetActive(unlocked);
    if (_bg) _bg->set_material(unlocked ? std::string() : _lockedMaterial);
    if (_startPackButton) _startPackButton->SetActive(selected->Number() == 0);
}

}  // namespace Kestrova::UI::Menus::Mission
