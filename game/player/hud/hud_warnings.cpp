/*
 * Keeps warnings by id, newest first, and shows the front one through its indicator object and a
 * sound. Adding or removing an entry edits the list, then refreshes the display from the front. An
 * empty list counts as None, which hides the indicators and stops the audio source.
 */
#include "game/player/hud/hud_warnings.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/player/hud/hud_objects.hpp"

using Kestrova::UI::Game::HudObjects::SetActive;

void HUDWarnings::AddWarning(WarningType type, int id) {
    auto found = std::find_if(_warnings.begin(), _warnings.end(), [id](const Warning& w) { return w.Id == id; });
    // A known id keeps its place: after adding ids 1 and 2, retyping 1 still leaves 2 in front.
    if (found != _warnings.end())
        found->Type = type;
    else
        _warnings.insert(_warnings.begin(), Warning{type, id});
    UpdateWarning();
}

void HUDWarnings::RemoveWarning(int id) {
    if (_warnings.empty()) return;
    // Entries retyped to None are dropped here too, whatever their id.
    std::erase_if(_warnings, [id](const Warning& w) { return w.Id == id || w.Type == WarningType::None; });
    UpdateWarning();
}

void HUDWarnings::UpdateWarning() { SetWarning(_warnings.empty() ? WarningType::None : _warnings.front().Type); }

void HUDWarnings::SetWarning(WarningType type) {
    // Spotted is latched: only None replaces it, so a caution or repeated Spotted changes neither
    // indicators nor sound.
    if (_currentWarning == WarningType::Spotted && type != WarningType::None) return;
    const std::pair<const Engine::Ref<Engine::GameObject>*, WarningType> indicators[] = {
        {&_cautionRunning, WarningType::CautionRunning}, {&_cautionMissed, WarningType::CautionMissed},
        {&_cautionKill, WarningType::CautionKill},       {&_cautionDamage, WarningType::CautionDamage},
        {&_cautionBody, WarningType::CautionBody},       {&_spotted, WarningType::Spotted},
    };
    for (const auto& [indicator, kind] : indicators) SetActive(*indicator, kind == type);
    if (Engine::AudioSource* source = GetComponent<Engine::AudioSource>()) {
        if (type == WarningType::None)
            source->Stop();
        else
            Framework::AudioSourceExtensions::PlayOneShot(source, type == WarningType::Spotted ? &_dangerSound : &_cautionSound);
    }
    _currentWarning = type;
}
