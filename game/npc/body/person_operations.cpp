// The person's operations reached by name from authored action lists and animation events, and its
// attachment record's reader.
#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/state/authored_record.hpp"

namespace Person {

void Person::PlayAnimation(std::string name) {
    if (_animtor) _animtor->SetTrigger(name);
}

// The impulse changes the velocity at once and in inverse proportion to mass: a force of 10 on a
// body of mass 2 adds 5 to its speed. A kinematic body does not react, so EnableRigidbody has to
// come before this in an action list.
void Person::AddForce(Engine::Vector3 force) {
    if (_rigidbody) _rigidbody->AddForce(force, Engine::ForceMode::Impulse);
}

void Person::DestoryLeftAttachment() {
    if (_leftHandAttachment) Engine::Destroy(_leftHandAttachment.get());
}

void Person::DestoryRightAttachment() {
    if (_rightHandAttachment) Engine::DestroyImmediate(_rightHandAttachment.get());
}

void Person::EnableRigidbody() {
    if (_rigidbody) _rigidbody->set_isKinematic(false);
}

void Person::DisabledGravity() {
    if (_rigidbody) _rigidbody->set_useGravity(false);
}

// Besides switching gravity on, this lifts the constraints, since a body with a frozen position
// could not fall.
void Person::UseGravity() {
    if (!_rigidbody) return;
    _rigidbody->set_useGravity(true);
    _rigidbody->set_constraints(Engine::RigidbodyConstraints::None);
}

// Sets the constraints to None, as UseGravity does, but leaves the gravity switch as it is.
void Person::EnableRigidbodyConstraints() {
    if (_rigidbody) _rigidbody->set_constraints(Engine::RigidbodyConstraints::None);
}

void Person::SetSpeedZero() {
    if (_rigidbody) _rigidbody->set_velocity(Engine::Vector3::zero());
}

// The position is read once, at the call; an object that moves afterwards is not followed.
void Person::FaceTo(Engine::GameObject* go) {
    if (go) StartCoroutine(RotateTo(go->transform()->position()));
}

Engine::IEnumerator Person::RotateTo(Engine::Vector3 point) {
    Engine::Vector3 direction = point - transform()->position();
    // With the lock on, the height difference is dropped: an offset of (3, 2, 4) becomes (3, 0,
    // 4).
    if (_lockXZRotation) direction.y = 0.0f;
    Engine::Quaternion goal = Engine::Quaternion::FromToRotation(transform()->forward(), direction);
    while (!_dead && Engine::Quaternion::Angle(transform()->rotation(), goal) > 0.0f) {
        // Each frame covers a share of what remains, a tenth at a frame time of 0.02 s, so the
        // turn slows toward its end. Death stops it at the next check of the loop.
        transform()->set_rotation(Engine::Quaternion::Lerp(transform()->rotation(), goal, 5.0f * Engine::Time::deltaTime()));
        co_await Engine::NextFrame{};
    }
}

void Person::StopShoot() {
    // Persons' weapons answer "StopShooting"; the first one among the children is the person's own.
    for (Engine::Transform* child : transform()->children())
        if (Engine::Component* weapon = child->gameObject()->GetComponent("Person.Weapon")) {
            weapon->gameObject()->SendMessage("StopShooting", {}, Engine::SendMessageOptions::DontRequireReceiver);
            return;
        }
}

// Throws "ReadyFlee" only when every target left bears the first one's name: A, A throws, A, B
// does not. An empty list or an absent entry throws nothing.
void Person::CheckTarget() {
    LevelController* controller = LevelController::Instance();
    if (!controller || controller->TargetList().empty()) return;
    const auto& targets = controller->TargetList();
    Engine::GameObject* first = targets.front().get();
    if (!first) return;
    for (const auto& target : targets)
        if (!target || target->name() != first->name()) return;
    EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"ReadyFlee"});
}

// An empty target list throws "Go3". Otherwise the event carries this person's own name, and only
// once no live target bears it: a person named "2" that has left the list throws "Go2".
void Person::CheckTargetZero() {
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    const auto& targets = controller->TargetList();
    if (targets.empty()) {
        EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"Go3"});
        return;
    }
    const std::string& name = gameObject()->name();
    bool found = std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t && t->name() == name; });
    if (!found) EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"Go" + name});
}

void Person::DestoryTarget(Engine::Material* destroyMaterial) {
    if (destroyMaterial && _modelInstance)
        if (auto* skinned = _modelInstance->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
            // The whole list gives way to one material, a copy made for this renderer, so changing
            // it later leaves the passed one alone.
            skinned->materials.clear();
            skinned->materials.push_back(std::make_shared<Engine::Material>(*destroyMaterial));
        }
    // The removal is scheduled even when there was no material or model to swap.
    Engine::Destroy(gameObject(), 3.0f);
}

void Person::ZombieExplode() {
    if (_animtor) _animtor->SetTrigger("Explode");
}

}  // namespace Person

namespace Engine {
bool FieldIO<Person::Person::Attachments>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    // Members are read into a local record and moved out at the end, so a failure at any member
    // leaves `out` as it was. The chain stops at the first failing member.
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) ||
        !Member(j, "_attachToHeadResourcePath", read._attachToHeadResourcePath, ctx, error) ||
        !Member(j, "_attachToBodyResourcePath", read._attachToBodyResourcePath, ctx, error) ||
        !Member(j, "_attachToLeftHandResourcePath", read._attachToLeftHandResourcePath, ctx, error) ||
        !Member(j, "_attachToRightHandResourcePath", read._attachToRightHandResourcePath, ctx, error))
        return false;
    out = std::move(read);
    return true;
}
}  // namespace Engine
