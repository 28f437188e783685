#pragma once
// NPCar: a background car that drives straight from its start point towards its target, speeding up
// as it goes, and jumps back to the start when it arrives (closer than 1 unit). The quality's car
// percentage thins these cars out at start; the model comes from the content bundles, and only in a
// mission begun from the menus. Needs a rigid body and a placeholder renderer on its object. A car
// authored without a start or target point logs one error naming its object and stays where it is.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
struct Collision;
}

class NPCar final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Transform> _start;
    float _moveSpeed = 5.0f;
    std::vector<std::string> _modelsPath;
    float _addSpeed = 0.0f;
    bool _needLight = false;

    static void Reflect(auto& t) {
        t.Field("_target", &NPCar::_target)
            .Field("_start", &NPCar::_start)
            .Field("_moveSpeed", &NPCar::_moveSpeed)
            .Field("_modelsPath", &NPCar::_modelsPath)
            .Field("_addSpeed", &NPCar::_addSpeed)
            .Field("_needLight", &NPCar::_needLight);
    }

    void Start() override;
    void FixedUpdate() override;

    bool Running() const { return _running; }
    Engine::GameObject* ModelInstance() const { return _modelInstance.get(); }

private:
    void LoadModel();
    Engine::Vector3 _endPos;
    Engine::Vector3 _startPos;
    bool _running = true;
    Engine::Ref<Engine::GameObject> _modelInstance;
    float _oldSpeed = 0.0f;
};
