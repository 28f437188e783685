#pragma once
// TriggerForward: relays the trigger notices of its object's collider to other objects. An object of
// `forwards` that carries an ITriggerForward component gets the interface calls; any other gets the
// named message (all its components, no receiver required). An empty message name switches that
// message off; the interface calls are made whatever the names.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Engine {
class Collider;
}

class TriggerForward final : public Engine::Behaviour {
public:
    class ITriggerForward {
    public:
        virtual ~ITriggerForward() = default;
        virtual void OnForwardTriggerEnter(Engine::Collider* other) = 0;
        virtual void OnForwardTriggerStay(Engine::Collider* other) = 0;
        virtual void OnForwardTriggerExit(Engine::Collider* other) = 0;
    };

    std::vector<Engine::Ref<Engine::GameObject>> forwards;
    std::string _onTriggerEnterMethod = "OnTriggerEnter";
    std::string _onTriggerStayMethod = "OnTriggerStay";
    std::string _onTriggerExitMethod = "OnTriggerExit";

    static void Reflect(auto& t) {
        t.Field("forwards", &TriggerForward::forwards)
            .Field("_onTriggerEnterMethod", &TriggerForward::_onTriggerEnterMethod)
            .Field("_onTriggerStayMethod", &TriggerForward::_onTriggerStayMethod)
            .Field("_onTriggerExitMethod", &TriggerForward::_onTriggerExitMethod)
            .Method("OnTriggerEnter", &TriggerForward::OnTriggerEnter)
            .Method("OnTriggerStay", &TriggerForward::OnTriggerStay)
            .Method("OnTriggerExit", &TriggerForward::OnTriggerExit);
    }

    void Start() override;
    void OnTriggerEnter(Engine::Collider* other);
    void OnTriggerStay(Engine::Collider* other);
    void OnTriggerExit(Engine::Collider* other);

private:
    void Forward(Engine::Collider* other, void (ITriggerForward::*call)(Engine::Collider*), const std::string& message);
    std::vector<Engine::Ref<ITriggerForward>> _iForwards;
    std::vector<Engine::Ref<Engine::GameObject>> _mForwards;
};
