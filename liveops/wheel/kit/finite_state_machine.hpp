#pragma once
// FiniteStateMachine: builds a state machine from an authored table when it starts; each state's three
// handlers send the named messages (with the wheel time) to the object carrying the component. The
// machine advances in the authored phase, or only through ForceUpdate when `manualUpdate` is set.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "liveops/wheel/kit/fsm.hpp"

namespace Kestrova::UI::Menus::Wheel {

class FiniteStateMachine final : public Engine::Behaviour {
public:
    enum class UpdateFunction : int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

    struct StateType {
        int32_t id = 0;
        std::string onEnterMessage;
        std::string onExecMessage;
        std::string onExitMessage;
    };

    class FSMObject final : public FSM::Object<FSMObject, int32_t> {
    public:
        FSMObject(Engine::GameObject* owner, TimeSource* source) : FSM::Object<FSMObject, int32_t>(source), go(owner) {}
        Engine::Ref<Engine::GameObject> go;
    };

    bool manualUpdate = false;
    UpdateFunction updateFunction = UpdateFunction::Update;
    std::vector<StateType> states;
    int32_t startState = 0;

    static void Reflect(auto& t) {
        t.Field("manualUpdate", &FiniteStateMachine::manualUpdate)
            .Field("updateFunction", &FiniteStateMachine::updateFunction)
            .Field("states", &FiniteStateMachine::states)
            .Field("startState", &FiniteStateMachine::startState);
    }

    // Forwarded to the machine; before it is built the state reads 0 and setting it builds it first.
    int32_t State() const { return fsmObject_ ? fsmObject_->GetState() : 0; }
    void SetState(int32_t key);
    int32_t PrevState() const { return fsmObject_ ? fsmObject_->PrevState() : 0; }
    TimeSource* GetTimeSource() const { return fsmObject_ ? fsmObject_->GetTimeSource() : nullptr; }
    void SetTimeSource(TimeSource* source);
    // Advances once now, whatever `manualUpdate` and `updateFunction` say.
    void ForceUpdate();
    FSMObject* fsmObject() const { return fsmObject_.get(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Build();
    void Advance(UpdateFunction phase);

    std::unique_ptr<FSMObject> fsmObject_;
};

// Authored as {"id": 1, "onEnterMessage": "OnSpinEnter", ...}; a message left out sends nothing.
template <class Json>
void from_json(const Json& j, FiniteStateMachine::StateType& state) {
    if (!j.is_object()) throw std::invalid_argument("expected a state object");
    state.id = j.value("id", 0);
    state.onEnterMessage = j.value("onEnterMessage", std::string());
    state.onExecMessage = j.value("onExecMessage", std::string());
    state.onExitMessage = j.value("onExitMessage", std::string());
}

}  // namespace Kestrova::UI::Menus::Wheel
