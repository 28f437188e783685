#pragma once
// Person::RagdollFeedBack: turns a person's model into a ragdoll at the kill. It sits on the model (or
// below the person); on its first frame it collects every rigid body of its object and children (the
// bones) and injects itself into the person found in its object or its parents as the custom kill
// feedback. Alive: animator on, bones kinematic without gravity. Die: animator off, bones dynamic with
// gravity, the hit bone pushed along the shot. It withdraws from the person when destroyed.
#include <cstdint>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/npc/body/person_feed_back.hpp"

namespace Person {

class RagdollFeedBack : public Engine::Behaviour, public IPersonFeedBack {
public:
    enum class State : int32_t { None = 0, Alive = 1, Die = 2, Freezen = 3, Unavailable = 4 };

    void Initialize(Person& person) override;
    void Kill(Engine::Vector3 hitDirection, Engine::Vector3 hitPoint, Engine::Transform* hitTransfrom) override;
    void Deinitialize(Person&) override {}
    void Remove() override;

    State CurrentState() const { return _state; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(auto& t) { t.Field("_animator", &RagdollFeedBack::_animator); }

private:
    Engine::IEnumerator SetUp();
    void UpdateState(State state);

    std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
    Engine::Ref<Engine::Animator> _animator;
    State _state = State::None;
    Engine::Ref<Person> _person;
    bool _die = false;
};

}  // namespace Person
