/*
 * Checks a list of watched objects against the watcher's view cone and ray, and raises the alarm
 * when one of them turns out to be dead. Start fills the list if none was authored, Update walks
 * it, and InSight runs the cheap tests of range and angle before the ray. `_viewDone` runs
 * parallel to `_viewList` by index, so code that changes the list must keep both in step.
 */
#include "game/npc/awareness/view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/awareness/line_of_sight.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"

namespace Person {

void View::Start() {
    // An authored list is taken as it is. Otherwise the watched objects are those active at this
    // moment; a target activated later is not added.
    if (_viewList.empty())
        for (PersonTarget* target : Engine::FindObjectsOfType<PersonTarget>())
            if (target->gameObject() != gameObject() && target->gameObject()->activeInHierarchy())
                _viewList.emplace_back(target->gameObject());
    _viewDone.assign(_viewList.size(), false);
}

void View::RemoveFromViewList(Engine::GameObject* toRemove) {
    // The done marks go with their entries, so the rest keep theirs.
    for (std::size_t i = _viewList.size(); i-- > 0;) {
        // Walking from the end keeps the indices still to visit valid after an erase, and
        // duplicates go too: removing A from [A, B, A] leaves [B].
        if (_viewList[i].get() != toRemove) continue;
        _viewList.erase(_viewList.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < _viewDone.size()) _viewDone.erase(_viewDone.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void View::Update() {
    _viewDone.resize(_viewList.size(), false);
    for (std::size_t i = 0; i < _viewList.size(); ++i) {
        if (_viewDone[i]) continue;
        Engine::GameObject* entry = _viewList[i].get();
        if (!entry || !InSight(*entry)) continue;
        // The answer depends on the watcher and the player, not on the entry, so it would be the
        // same for the rest of the list.
        if (!VisibleToPlayer()) return;
        _onEnteredInSight.PerformAction(gameObject());
        if (i >= _viewList.size() || _viewList[i].get() != entry) return;  // the action changed the list
        Person* person = entry->GetComponent<Person>();
        // A living person stays unmarked and is tested again next frame, so the action on sight
        // repeats while it remains in view.
        if (!person || person->IsAlive()) continue;
        // Marked before the alarm and the action run, since afterwards index `i` may belong to
        // another entry.
        _viewDone[i] = true;
        if (_increaseAwarenessLevel)
            if (PersonTarget* own = GetComponent<PersonTarget>())
                own->IncreaseAwareness(person->Dying() ? HUDWarnings::WarningType::CautionKill : HUDWarnings::WarningType::CautionBody);
        _onSawVantrelation.PerformAction(gameObject());
        if (i >= _viewList.size() || _viewList[i].get() != entry) return;
    }
}

bool View::SightMatters(Engine::GameObject& entry) const {
    if (!_onEnteredInSight.actions.empty()) return true;
    if (_visibilityMask.value != 0 && _excuteOnlyWhenVisibleByPlayer) return true;  // may end the frame's checks
    const Person* person = entry.GetComponent<Person>();
    return person && !person->IsAlive();
}

bool View::InSight(Engine::GameObject& entry) const {
    const Engine::Vector3 origin = transform()->position();
    const Engine::Vector3 d = entry.transform()->position() - origin;
    const float distance = d.magnitude();
    if (distance > _viewMaxDistance) return false;
    // The angle is measured from the forward axis, so a field of 90 degrees reaches 45 to either
    // side. An entry at the watcher's own position has no direction and skips the test.
    if (distance > 0.0f && Engine::Vector3::Angle(d, transform()->forward()) > _fieldOfView * 0.5f) return false;
    if (_viewRaymask.value == 0) return true;
    // Guards the division by `distance` that makes the ray direction below.
    if (distance == 0.0f) return false;
    if (!SightMatters(entry)) {
        // Seen or not, nothing would follow: the ray is not cast, but the physics world is kept in step
        // as the ray would have kept it (a ray from a broken, non-finite place would not have been cast).
        if (std::isfinite(distance)) Engine::Physics::SyncAsQueriesDo();
        return false;
    }
    Engine::RaycastHit hit;
    // Origin and end are raised alike: the ray runs parallel to the line between the two
    // positions, `_headHeight` above it. An obstacle hit first returns another transform and
    // blocks the sight.
    if (!Engine::Physics::Raycast(origin + Engine::Vector3::up() * _headHeight, d / distance, hit, distance, _viewRaymask.value))
        return false;
    return hit.transform() == entry.transform();
}

bool View::VisibleToPlayer() const {
    if (_visibilityMask.value == 0 || !_excuteOnlyWhenVisibleByPlayer) return true;
    LevelController* controller = LevelController::Instance();
    Player::CharacterShooter* player = controller ? controller->Player() : nullptr;
    Person* own = GetComponent<Person>();
    return player && own && HeadSeenFrom(player->transform()->position(), *own, _visibilityMask.value);
}

}  // namespace Person
