/*
 * Start sorts the authored targets into interface receivers and plain message objects. The three
 * trigger methods then share Forward, each passing its own interface method and message name. The
 * sorting is not repeated per notice, so changes to `forwards` after Start have no effect on who
 * is told.
 */
#include "game/mission/trigger_forward.hpp"

#include "engine/physics/collider.hpp"

void TriggerForward::Start() {
    _iForwards.clear();
    _mForwards.clear();
    for (const Engine::Ref<Engine::GameObject>& target : forwards) {
        Engine::GameObject* object = target.get();
        // Empty entries and objects already gone are left out of both lists.
        if (!object) continue;
        if (auto* receiver = object->GetComponent<ITriggerForward>())
            _iForwards.emplace_back(receiver);
        else
            _mForwards.emplace_back(object);
    }
}

// Calls every live interface receiver before the first message is sent, whatever the order in
// `forwards`.
void TriggerForward::Forward(Engine::Collider* other, void (ITriggerForward::*call)(Engine::Collider*),
                             const std::string& message) {
    // Held as handles: a receiver may destroy a later one.
    const std::vector<Engine::Ref<ITriggerForward>> receivers = _iForwards;
    for (const auto& receiver : receivers)
        if (ITriggerForward* r = receiver.get()) (r->*call)(other);
    if (message.empty()) return;
    // Copied after the interface calls have run; each handle is resolved just before its send.
    const std::vector<Engine::Ref<Engine::GameObject>> objects = _mForwards;
    for (const auto& object : objects)
        if (Engine::GameObject* o = object.get())
            o->SendMessage(message, Engine::MessageArg(other), Engine::SendMessageOptions::DontRequireReceiver);
}

void TriggerForward::OnTriggerEnter(Engine::Collider* other) {
    Forward(other, &ITriggerForward::OnForwardTriggerEnter, _onTriggerEnterMethod);
}
void TriggerForward::OnTriggerStay(Engine::Collider* other) {
    Forward(other, &ITriggerForward::OnForwardTriggerStay, _onTriggerStayMethod);
}
void TriggerForward::OnTriggerExit(Engine::Collider* other) {
    Forward(other, &ITriggerForward::OnForwardTriggerExit, _onTriggerExitMethod);
}
