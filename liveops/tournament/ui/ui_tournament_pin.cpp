/*
 * Keeps one tournament pin selected at a time and shows each pin as locked, normal or selected.
 * The pins share a static list, joined on enable and left on disable or destroy, along with a
 * static current pin and a static event. A click on an unlocked pin goes through SetSelected,
 * which clears the others, raises the event and then records the new current pin.
 */
#include "liveops/tournament/ui/ui_tournament_pin.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace Kestrova::UI::Menus::Tournament {
namespace {
Engine::Ref<UITournamentPin>& CurrentSlot() {
    static Engine::Ref<UITournamentPin> current;
    return current;
}
}  // namespace

std::vector<UITournamentPin*>& UITournamentPin::pins() {
    static std::vector<UITournamentPin*> list;
    return list;
}

UITournamentPin* UITournamentPin::Current() { return CurrentSlot().get(); }

Engine::Event<int32_t>& UITournamentPin::OnSelectedChanged() {
    static Engine::Event<int32_t> event;
    return event;
}

TournamentDifficultyData* UITournamentPin::DifficultyData() const {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->GetDifficultyData(_index) : nullptr;
}

bool UITournamentPin::Locked() const {
    const TournamentDifficultyData* data = DifficultyData();
    return !data || !data->Unlocked();
}

void UITournamentPin::SetSelected(bool value) {
    if (value == _selected) return;
    _selected = value;
    if (value) {
        Engine::Ref<UITournamentPin> self(this);
        // Works on a copy, so the loop stays valid even if the shared list changes while pins are
        // being unselected.
        const std::vector<UITournamentPin*> others = pins();
        for (UITournamentPin* pin : others)
            if (pin != this) pin->SetSelected(false);
        if (!self) return;
        // Listeners run before the current slot is written, so Current() still returns the earlier
        // selection inside the event. They may also destroy this pin, hence the test of self
        // afterwards.
        OnSelectedChanged().Invoke(_index);
        if (!self) return;
        CurrentSlot() = Engine::Ref<UITournamentPin>(this);
        // The selected object has to be active before the tween on it restarts.
        UpdateState();
        if (_selectedObj)
            if (auto* tween = _selectedObj->GetComponent<Engine::Tween>()) tween->Restart();
    }
    UpdateState();
}

void UITournamentPin::UpdateState() {
    const bool locked = Locked();
    if (_lockedObj) _lockedObj->SetActive(locked);
    // Locked takes precedence over selected: a locked pin shows neither the normal nor the
    // selected object, even while _selected is true.
    if (_normalObj) _normalObj->SetActive(!locked && !_selected);
    if (_selectedObj) _selectedObj->SetActive(!locked && _selected);
    if (locked && _unlockValueText) {
        const TournamentDifficultyData* data = DifficultyData();
        // A negative need is shown as 0, and so is a pin without a difficulty record.
        const int32_t need = data ? std::max(0, data->UnlockScoreNeed()) : 0;
        _unlockValueText->set_text(Engine::Localization::Format(_unlockValueTextKey, {need}));
    }
}

void UITournamentPin::OnPointerClick(Engine::UI::PointerEventData&) {
    if (!Locked()) SetSelected(true);
}

void UITournamentPin::OnEnable() {
    std::vector<UITournamentPin*>& list = pins();
    // Enabling again must not list the pin twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    UpdateState();
}

// Runs on disable and again on destroy; erasing a pin that is no longer listed does nothing.
void UITournamentPin::Leave() { std::erase(pins(), this); }
void UITournamentPin::OnDisable() { Leave(); }
void UITournamentPin::OnDestroy() { Leave(); }

}  // namespace Kestrova::UI::Menus::Tournament
