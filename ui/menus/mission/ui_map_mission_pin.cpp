/*
 * Switches a pin's objects to match its lock and selection; both setters write the active state of
 * the normal object, so the later call decides it.
 */
#include "ui/menus/mission/ui_map_mission_pin.hpp"

namespace Kestrova::UI::Menus {

void UIMapMissionPin::SetLocked(bool locked) {
    _locked = locked;
    // Neither object changes unless both are authored, but _locked is stored in any case.
    if (_lockedObject && _normalObject) {
        _lockedObject->SetActive(locked);
        _normalObject->SetActive(!locked);
    }
}

void UIMapMissionPin::SetSelected(bool selected) {
    _selected = selected;
    if (_normalObject) _normalObject->SetActive(!selected);
    if (_selectObject) _selectObject->SetActive(selected);
    if (_effectAnimator) _effectAnimator->set_enabled(selected);
}

void UIMapMissionPin::SetSelected(std::optional<LevelData::Type> selectedType, int repetitionIndex) {
    if (!selectedType) return;
    bool selected = _levelType == *selectedType;
    // A Repetition pin with index 1 is not selected by Repetition with index 2; for other types
    // the index is ignored.
    if (selected && *selectedType == LevelData::Type::Repetition) selected = _repetitionIndex == repetitionIndex;
    SetSelected(selected);
}

}  // namespace Kestrova::UI::Menus
