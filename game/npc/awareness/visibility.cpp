/*
 * Times how long the player's aim camera has had no sight of the person's head and runs an action
 * when that lasts too long. Bus events feed two gates that Update reads: `_running`, which ends
 * the checks, and `_eventFired`, which must be full before time counts.
 */
#include "game/npc/awareness/visibility.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/line_of_sight.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

void Visibility::Start() {
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    if (Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr) _player = camera->transform();
    _person = GetComponent<Person>();
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& evt) { HandleNotifyEvent(evt); });
    // One mark per required event; with none required, the test in Update holds at once and time
    // counts from the start.
    _eventFired.assign(_requiredEvents.size(), false);
}

void Visibility::HandleNotifyEvent(const EventManager::Event& evt) {
    if (evt.eventType == EventManager::EventType::MissionStart) _running = true;
    // A mark stays set once its event was seen, so the events may come in any order.
    for (std::size_t i = 0; i < _requiredEvents.size() && i < _eventFired.size(); ++i)
        if (!_eventFired[i] && _requiredEvents[i].VerifyTo(evt)) _eventFired[i] = true;
}

void Visibility::Update() {
    if (_running || !_player || !_person) return;
    if (HeadSeenFrom(_player->position(), *_person, _visilityRayMask.value)) {
        // A sighting is what lifts the timer from -1 back to 0 and arms the action again. While
        // required events are still open, the timer simply holds its value.
        _timerLostSight = 0.0f;
    } else if (_timerLostSight >= 0.0f && std::all_of(_eventFired.begin(), _eventFired.end(), [](bool fired) { return fired; })) {
        _timerLostSight += Engine::Time::deltaTime();
    }
    // With a limit of 2 seconds the action runs on the first frame whose total exceeds 2.
    if (_timerLostSight > _lostSightTime) {
        _timerLostSight = -1.0f;
        _onLostSight.PerformAction(gameObject());
    }
}

}  // namespace Person
