/*
 * Splits a shatter into an immediate blast and feedback that comes later. ShatterExplosion stores
 * the parent object and runs Explode, which fills the kill list that the later DoFeedback reads.
 * An explosion whose own `_feedBack` is on has already shown its feedback by then.
 */
#include "game/npc/feedback/freeze_controller.hpp"

#include "engine/scene/transform.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"

namespace Person {

void FreezeController::Awake() {
    if (_iceSmoke) _iceSmoke->SetActive(true);
}

void FreezeController::ShatterExplosion() {
    if (_iceSmoke) _iceSmoke->SetActive(false);
    Engine::Transform* parent = transform()->parent();
    _targetHit = parent ? parent->gameObject() : nullptr;
    if (!_explosion) return;
    _explosion->Explode();
    StartCoroutine(Feedback());
}

Engine::IEnumerator FreezeController::Feedback() {
    if (!LevelController::Instance() || !EventManager::Instance()) co_return;
    co_await Engine::NextFrame{};
    // Both are fetched again, since either may have gone during the frame's wait.
    LevelController* controller = LevelController::Instance();
    EventManager* bus = EventManager::Instance();
    if (!controller || !bus || !_explosion) co_return;
    if (controller->State() != LevelController::LevelState::KillCam) {
        _explosion->DoFeedback(_targetHit.get());
        co_return;
    }
    _killCamEnded = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
        if (ev.eventType != EventManager::EventType::KillCamEnded) return;
        if (_explosion) _explosion->DoFeedback(_targetHit.get());
        // Disconnecting makes the handler run for one kill camera only.
        _killCamEnded.Disconnect();
    });
}

}  // namespace Person
