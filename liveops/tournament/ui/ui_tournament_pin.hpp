#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentPin: one difficulty's pin on the tournament menu. A locked
// pin (its difficulty not unlocked) ignores clicks and shows the points still needed; selecting a pin
// unselects every other enabled pin, raises the class-wide OnSelectedChanged with its index and becomes
// Current. Setting Selected to its current value does nothing.
//
// Authored: "_index" (difficulty index), "_normalObj", "_lockedObj", "_selectedObj" (state objects; a
// tween on the selected object restarts on selection), "_unlockValueText", "_unlockValueTextKey" (format
// with {0} = points still needed).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/text.hpp"

class TournamentDifficultyData;

namespace Kestrova::UI::Menus::Tournament {

class UITournamentPin : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    static void Reflect(auto& t) {
        t.Field("_index", &UITournamentPin::_index)
            .Field("_normalObj", &UITournamentPin::_normalObj)
            .Field("_lockedObj", &UITournamentPin::_lockedObj)
            .Field("_selectedObj", &UITournamentPin::_selectedObj)
            .Field("_unlockValueText", &UITournamentPin::_unlockValueText)
            .Field("_unlockValueTextKey", &UITournamentPin::_unlockValueTextKey);
    }

    // The enabled pins in enabling order (borrowed).
    static std::vector<UITournamentPin*>& pins();
    static UITournamentPin* Current();
    static Engine::Event<int32_t>& OnSelectedChanged();

    bool Selected() const { return _selected; }
    void SetSelected(bool value);
    // The pin's difficulty is not unlocked (a pin without a difficulty record counts as locked).
    bool Locked() const;
    TournamentDifficultyData* DifficultyData() const;
    int32_t Index() const { return _index; }

    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int32_t _index = 0;
    Engine::Ref<Engine::GameObject> _normalObj, _lockedObj, _selectedObj;
    Engine::Ref<Engine::UI::Text> _unlockValueText;
    std::string _unlockValueTextKey;

private:
    void UpdateState();
    void Leave();

    bool _selected = false;
};

}  // namespace Kestrova::UI::Menus::Tournament
