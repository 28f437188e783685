#pragma once
// HUDWarnings: the head-up display's warning stack: one alert indicator at a time, with a sound, for
// the newest target that became wary of the player (a caution) or spotted him. Every alarmed target
// keeps one entry under its own id until it removes it; entry 0 is the one shown. `Spotted` stays on
// screen until the list is empty, and every refresh that shows a caution plays its sound again.
//
// Kestrova::UI::Game::GameScreen::UIHUDWarnings is its twin with the same fields, enumeration and
// behaviour; nothing adds warnings to it, so in use it only hides its indicators at start.
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_clip_info.hpp"

class HUDWarnings : public Engine::Behaviour {
public:
    enum class WarningType : int32_t {
        None = 0, CautionRunning = 1, CautionMissed = 2, CautionBody = 3, CautionKill = 4, CautionDamage = 5, Spotted = 6,
    };
    struct Warning {
        WarningType Type = WarningType::None;
        int32_t Id = 0;
    };

    // A known id changes its type in place; a new one goes to the front.
    void AddWarning(WarningType type, int id);
    // Removes every entry of the id (and any empty one) and refreshes; nothing on an empty list.
    void RemoveWarning(int id);
    WarningType CurrentWarning() const { return _currentWarning; }
    const std::vector<Warning>& Warnings() const { return _warnings; }

    static void Reflect(auto& t) {
        t.Field("_cautionRunning", &HUDWarnings::_cautionRunning)
            .Field("_cautionMissed", &HUDWarnings::_cautionMissed)
            .Field("_cautionBody", &HUDWarnings::_cautionBody)
            .Field("_cautionKill", &HUDWarnings::_cautionKill)
            .Field("_cautionDamage", &HUDWarnings::_cautionDamage)
            .Field("_spotted", &HUDWarnings::_spotted)
            .Field("_cautionSound", &HUDWarnings::_cautionSound)
            .Field("_dangerSound", &HUDWarnings::_dangerSound);
    }

    void Start() override { UpdateWarning(); }

private:
    void UpdateWarning();
    void SetWarning(WarningType type);

    Engine::Ref<Engine::GameObject> _cautionRunning, _cautionMissed, _cautionBody, _cautionKill, _cautionDamage, _spotted;
    Framework::AudioClipInfo _cautionSound, _dangerSound;
    std::vector<Warning> _warnings;
    WarningType _currentWarning = WarningType::None;
};

namespace Kestrova::UI::Game::GameScreen {

class UIHUDWarnings : public HUDWarnings {
public:
    static void Reflect(auto& t) { HUDWarnings::Reflect(t); }
};

}  // namespace Kestrova::UI::Game::GameScreen
