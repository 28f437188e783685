/*
 * Switches a model between animated and physical through one state change that sets the animator
 * and all collected bones together. SetUp gathers the bones before it registers with the person,
 * so they are ready when the person calls Initialize or Kill.
 */
#include "game/npc/feedback/ragdoll_feed_back.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/npc/body/person.hpp"

namespace Person {

void RagdollFeedBack::Start() { StartCoroutine(SetUp()); }

Engine::IEnumerator RagdollFeedBack::SetUp() {
    if (!_animator) _animator = gameObject()->GetComponent<Engine::Animator>();
    _rigidbodies.clear();
    for (Engine::Rigidbody* body : gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true))
        _rigidbodies.emplace_back(body);
    while (!(_person = gameObject()->GetComponentInParent<Person>())) co_await Engine::NextFrame{};
    _person->InjectFeedback(this);
}

void RagdollFeedBack::UpdateState(State state) {
    if (state == _state) return;
    _state = state;
    bool ragdoll = false;
    switch (state) {
        case State::Alive:
        case State::Unavailable: break;
        case State::Die: ragdoll = true; break;
        // These two states are recorded but leave the animator and bones as they are.
        case State::None:
        case State::Freezen: return;
    }
    if (_animator) _animator->set_enabled(!ragdoll);
    for (const auto& body : _rigidbodies) {
        if (!body) continue;
        body->set_isKinematic(!ragdoll);
        body->set_useGravity(ragdoll);
    }
}

void RagdollFeedBack::Initialize(Person& person) {
    set_enabled(true);
    UpdateState(State::Alive);
    if (Engine::Collider* main = person.MainCollider()) main->set_isTrigger(true);
    person.SetKeepColliderActiveAfterDeath(true);
}

void RagdollFeedBack::Kill(Engine::Vector3 hitDirection, Engine::Vector3, Engine::Transform* hitTransfrom) {
    // Only the first kill counts; later calls neither push again nor change the state.
    if (_die) return;
    _die = true;
    // Has to precede the push, because a kinematic bone ignores forces.
    UpdateState(State::Die);
    if (_person)
        if (Engine::Collider* main = _person->MainCollider()) main->gameObject()->SetActive(false);
    if (!hitTransfrom) return;
    if (Engine::Rigidbody* bone = hitTransfrom->gameObject()->GetComponent<Engine::Rigidbody>())
        bone->AddForce(-hitDirection * bone->mass() * 500.0f, Engine::ForceMode::Force);
}

void RagdollFeedBack::Remove() {
    UpdateState(State::Unavailable);
    set_enabled(false);
}

// Withdraws, so that the person does not keep a pointer to a destroyed feedback.
void RagdollFeedBack::OnDestroy() {
    if (_person) _person->UninjectFeedback(this);
}

}  // namespace Person
