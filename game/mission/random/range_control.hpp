#pragma once
// RandomMission::RangeControl: the shooting range. From the mission's start it keeps one wave of
// targets standing on its lanes: as soon as no target of the wave is active, the wave is destroyed and
// a new one drawn. Targets on the same lane stand one `_targetSpacing` further back each, at most three
// steps (0, 1, 2, 3, 3, ... spacings); some slide sideways. Every draw is global (the engine's random)
// except the choice of template, which is a mission draw.
//
// Choices: a range without lanes or without templates logs one error line when it starts and draws no
// waves.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/mission/event_manager.hpp"

namespace RandomMission {

class RangeControl final : public Engine::Behaviour {
public:
    // A lane: `Amplitude` wide (x) around (`Offset`, `Height`, `Distance`).
    struct Lane {
        float Amplitude = 0.0f;
        float Distance = 0.0f;
        float Height = 0.0f;
        float Offset = 0.0f;

        Engine::Vector3 Center() const { return {Offset, Height, Distance}; }
        Engine::Vector3 Min() const { return Center() + Engine::Vector3::left() * (Amplitude / 2.0f); }
        Engine::Vector3 Max() const { return Center() + Engine::Vector3::right() * (Amplitude / 2.0f); }
    };

    std::vector<Lane> _lanes;
    HVFramework::Util::Utils::Range _waveSize;  // targets per wave, Max excluded
    float _targetSpacing = 0.0f;                // depth step (z) between targets of one lane
    std::vector<Engine::Ref<Engine::GameObject>> _targetPrefabs;
    float _movingChance = 0.0f;  // 0..1
    HVFramework::Util::Utils::Range _movingTargetSpeed;
    HVFramework::Util::Utils::Range _height;  // extra height above the lane

    static void Reflect(auto& t) {
        t.Field("_lanes", &RangeControl::_lanes)
            .Field("_waveSize", &RangeControl::_waveSize)
            .Field("_targetSpacing", &RangeControl::_targetSpacing)
            .Field("_targetPrefabs", &RangeControl::_targetPrefabs)
            .Field("_movingChance", &RangeControl::_movingChance)
            .Field("_movingTargetSpeed", &RangeControl::_movingTargetSpeed)
            .Field("_height", &RangeControl::_height);
    }

    // True when no target of the current wave is active (an empty wave is cleared).
    bool IsWaveCleared() const;
    // Destroys the current wave and stands up a new one.
    void NewWave();
    const std::vector<Engine::Ref<Engine::GameObject>>& CurrentWave() const { return _currentWave; }
    bool Running() const { return _running; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _currentWave;
    bool _running = false;
    std::vector<int> _laneCount;
    bool _usable = true;
    Engine::HandlerId _busSubscription = 0;
    Engine::Ref<EventManager> _bus;
};

// Authored as {"Amplitude": 8, "Distance": 40, "Height": 0, "Offset": -3}; a member left out is 0.
template <class Json>
void from_json(const Json& j, RangeControl::Lane& lane) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with Amplitude, Distance, Height and Offset");
    lane.Amplitude = j.value("Amplitude", 0.0f);
    lane.Distance = j.value("Distance", 0.0f);
    lane.Height = j.value("Height", 0.0f);
    lane.Offset = j.value("Offset", 0.0f);
}

}  // namespace RandomMission
