/*
 * Builds the machine from the authored table and feeds it engine callbacks. Start builds once and
 * enters startState; after that the engine's update callbacks go through Advance, which lets only
 * the one in the authored phase step the machine. ForceUpdate bypasses that choice but still needs
 * a built machine.
 */
#include "liveops/wheel/kit/finite_state_machine.hpp"

namespace Kestrova::UI::Menus::Wheel {

void FiniteStateMachine::Build() {
    TimeManager* manager = TimeManager::Instance();
    fsmObject_ = std::make_unique<FSMObject>(gameObject(), manager ? manager->MasterSource() : nullptr);
    for (const StateType& s : states) {
        auto send = [](std::string message) -> FSMObject::Function {
            if (message.empty()) return {};
            return [message](FSMObject& self, float time) {
                if (Engine::GameObject* go = self.go.get()) go->SendMessage(message, time, Engine::SendMessageOptions::RequireReceiver);
            };
        };
        fsmObject_->AddState(s.id, send(s.onEnterMessage), send(s.onExecMessage), send(s.onExitMessage));
    }
}

void FiniteStateMachine::Start() {
    if (!fsmObject_) {
        Build();
        fsmObject_->SetState(startState);
    }
}

void FiniteStateMachine::SetState(int32_t key) {
    // Start may not have run yet, so it is forced here; with states 0 and 1 and startState 0, an
    // early SetState(1) enters 0, leaves 0, then enters 1.
    Start();
    fsmObject_->SetState(key);
}

void FiniteStateMachine::SetTimeSource(TimeSource* source) {
    if (fsmObject_) fsmObject_->SetTimeSource(source);
}

void FiniteStateMachine::ForceUpdate() {
    if (fsmObject_) fsmObject_->Update();
}

void FiniteStateMachine::Advance(UpdateFunction phase) {
    if (!manualUpdate && updateFunction == phase && fsmObject_) fsmObject_->Update();
}

void FiniteStateMachine::Update() { Advance(UpdateFunction::Update); }
void FiniteStateMachine::LateUpdate() { Advance(UpdateFunction::LateUpdate); }
void FiniteStateMachine::FixedUpdate() { Advance(UpdateFunction::FixedUpdate); }

}  // namespace Kestrova::UI::Menus::Wheel
