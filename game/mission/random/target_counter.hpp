#pragma once
// RandomMission::TargetCounter: the shooting range's count of targets to hit and the time allowed,
// drawn when it starts (a global draw), shown on the HUD's two info lines and counted down with every
// eliminated target of the level. When the count reaches 0 `_onTargetCounterEnded` runs (after
// `_targetCounterEndedDelay` seconds of game time when positive), and again at every further
// elimination; once the time is up `_onTimerEnded` runs in every frame, since counting never stops.
// The mission's own target-zero win is the range scene's to switch off: these actions end it.
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"

class LevelController;

namespace RandomMission {

class TargetCounter : public Engine::Behaviour {
public:
    HVFramework::Util::Utils::Range _targetsToKill;  // Max excluded
    float _secondsPerTarget = 0.0f;
    float _extraSeconds = 0.0f;
    bool _showCountOnHUD = true;
    std::string _hudCounterKey;
    std::string _hudTimerKey;
    float _targetCounterEndedDelay = 0.0f;  // seconds of game time
    Mission::Action _onTargetCounterEnded;
    Mission::Action _onTimerEnded;

    static void Reflect(auto& t) {
        t.Field("_targetsToKill", &TargetCounter::_targetsToKill)
            .Field("_secondsPerTarget", &TargetCounter::_secondsPerTarget)
            .Field("_extraSeconds", &TargetCounter::_extraSeconds)
            .Field("_showCountOnHUD", &TargetCounter::_showCountOnHUD)
            .Field("_hudCounterKey", &TargetCounter::_hudCounterKey)
            .Field("_hudTimerKey", &TargetCounter::_hudTimerKey)
            .Field("_targetCounterEndedDelay", &TargetCounter::_targetCounterEndedDelay)
            .Field("_onTargetCounterEnded", &TargetCounter::_onTargetCounterEnded)
            .Field("_onTimerEnded", &TargetCounter::_onTimerEnded);
    }

    int TotalTargets() const { return _totalTargets; }
    float TotalTime() const { return _timer; }
    bool Running() const { return _running; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    int _totalTargets = 0;
    float _timer = 0.0f;
    bool _running = false;

private:
    void HandleNotifyEvent(const EventManager::Event& ev);
    void OnTargetEliminated();
    Engine::IEnumerator CounterEndedLater(float delay);

    Engine::HandlerId _busSubscription = 0;
    Engine::Ref<EventManager> _bus;
    Engine::Connection _eliminated;
};

}  // namespace RandomMission
