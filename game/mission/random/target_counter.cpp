/*
 * Runs a timed target count through two subscriptions made at different moments. Start draws the
 * count, derives the time from it and listens on the event bus; nothing is counted until a
 * MissionStart event arrives. That event sets `_running`, which lets Update lower the timer, and
 * subscribes to the controller's eliminations, which lower `_totalTargets`. OnDestroy ends both
 * subscriptions.
 */
#include "game/mission/random/target_counter.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/hud/ui_hud.hpp"

namespace RandomMission {

namespace {
Kestrova::UI::Game::GameScreen::UIHUD* Hud() {
    LevelController* controller = LevelController::Instance();
    return controller ? controller->HUD() : nullptr;
}
}  // namespace

void TargetCounter::Start() {
    _totalTargets = _targetsToKill.RandomInt();
    // The time depends on the drawn count, so the draw has to come first: 10 targets at 1.5
    // seconds each plus 5 extra seconds give 20.
    _timer = static_cast<float>(_totalTargets) * _secondsPerTarget + _extraSeconds;
    if (LevelController* controller = LevelController::Instance()) controller->SetTargetTime(_timer);
    // The bus is kept so that OnDestroy removes the handler from the same instance it was added
    // to.
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _busSubscription = bus->NotifyEvent.Add([this](const EventManager::Event& ev) { HandleNotifyEvent(ev); });
}

void TargetCounter::OnDestroy() {
    _eliminated = {};
    // The handler captures `this`, so it must not stay on the bus after this object is gone. An id
    // of 0 means nothing was subscribed.
    if (EventManager* bus = _bus.get(); bus && _busSubscription) bus->NotifyEvent.Remove(_busSubscription);
    _busSubscription = 0;
}

void TargetCounter::HandleNotifyEvent(const EventManager::Event& ev) {
    if (ev.eventType != EventManager::EventType::MissionStart) return;
    _running = true;
    if (_showCountOnHUD) {
        if (auto* hud = Hud()) {
            hud->SetShowOnScreenInfo1(true);
            hud->SetOnScreenInfoCaption(_hudCounterKey);
            hud->SetOnScreenInfoCotent(std::to_string(_totalTargets));
            hud->SetShowOnScreenInfo2(true);
            hud->SetOnScreenInfo2Caption(_hudTimerKey);
            hud->SetOnScreenInfo2Content(fmt::format("{}", _timer));
        }
    }
    // A second start of play must not count each elimination twice.
    if (LevelController* controller = LevelController::Instance(); controller && !_eliminated.connected())
        _eliminated = controller->TargetEliminated.Subscribe([this](Engine::GameObject*, int) { OnTargetEliminated(); });
}

void TargetCounter::Update() {
    if (!_running) return;
    _timer -= Engine::Time::deltaTime();
    if (_showCountOnHUD)
        if (auto* hud = Hud()) hud->SetOnScreenInfo2Content(HVFramework::Util::Utils::ConvertToTimer(_timer));
    if (_timer <= 0.0f) _onTimerEnded.PerformAction(gameObject());
}

void TargetCounter::OnTargetEliminated() {
    // The count stays at 0 once reached, so a late elimination passes the zero test below again.
    _totalTargets = std::max(0, _totalTargets - 1);
    if (_showCountOnHUD)
        if (auto* hud = Hud()) hud->SetOnScreenInfoCotent(std::to_string(_totalTargets));
    if (_totalTargets != 0) return;
    if (_targetCounterEndedDelay > 0.0f)
        StartCoroutine(CounterEndedLater(_targetCounterEndedDelay));
    else
        _onTargetCounterEnded.PerformAction(gameObject());
}

Engine::IEnumerator TargetCounter::CounterEndedLater(float delay) {
    co_await Engine::WaitForSeconds{delay};
    _onTargetCounterEnded.PerformAction(gameObject());
}

}  // namespace RandomMission
