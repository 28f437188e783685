#pragma once
// Kestrova::UI::Menus::UIMapMissionPin: one mission-type pin of a region page: a level type (and for
// repetition levels which one: 0 multi-kill, 1 wanted, 2 biological), shown locked or normal, selected
// or not. The page sets the lock first and the selection second, so the normal look follows the
// selection.
//
// Authored: "_levelType", "_repetitionIndex", "_lockedObject", "_normalObject", "_selectObject",
// "_effectAnimator", "_button" (the pin's button; the map window binds it to OnMissionTypeClick).
#include <cstdint>
#include <optional>

#include "engine/animation/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/levels/level_data.hpp"

namespace Kestrova::UI::Menus {

class UIMapMissionPin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_levelType", &UIMapMissionPin::_levelType)
            .Field("_repetitionIndex", &UIMapMissionPin::_repetitionIndex)
            .Field("_lockedObject", &UIMapMissionPin::_lockedObject)
            .Field("_normalObject", &UIMapMissionPin::_normalObject)
            .Field("_selectObject", &UIMapMissionPin::_selectObject)
            .Field("_effectAnimator", &UIMapMissionPin::_effectAnimator)
            .Field("_button", &UIMapMissionPin::_button);
    }

    LevelData::Type Type() const { return _levelType; }
    int32_t RepetitionIndex() const { return _repetitionIndex; }
    bool Locked() const { return _locked; }
    bool Selected() const { return _selected; }
    Engine::UI::Button* Button() const { return _button.get(); }

    void SetLocked(bool locked);
    void SetSelected(bool selected);
    // Nothing without a type; else selected exactly for this type (and, for Repetition, this index).
    void SetSelected(std::optional<LevelData::Type> selectedType, int repetitionIndex);

private:
    LevelData::Type _levelType = LevelData::Type::Normal;
    int32_t _repetitionIndex = 0;
    Engine::Ref<Engine::GameObject> _lockedObject;
    Engine::Ref<Engine::GameObject> _normalObject;
    Engine::Ref<Engine::GameObject> _selectObject;
    Engine::Ref<Engine::Animator> _effectAnimator;
    Engine::Ref<Engine::UI::Button> _button;
    bool _selected = false;
    bool _locked = false;
};

}  // namespace Kestrova::UI::Menus
