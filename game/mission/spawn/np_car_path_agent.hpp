#pragma once
// NPCarPathAgent: a car of a path. It steers from node to node (a random successor at each), blends
// its velocity towards the wanted one and turns faster the faster it goes, brakes for whatever stays
// in its forward trigger (following a body at 0.8 of that body's speed along the car's heading, twice
// as hard for a person), and is placed again on a random entry node at a dead end or after standing
// still too long. When that entry node is blocked the car is switched off and a routine on the path
// waits for the node to come free. A car that finds no free node at initialisation removes itself.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"
#include "game/mission/trigger_forward.hpp"

class NPCarPath;
class NPCarPathNode;

class NPCarPathAgent final : public Engine::Behaviour, public TriggerForward::ITriggerForward {
public:
    HVFramework::Util::Utils::Range _moveSpeed;
    float _rotationSpeed = 0.0f;
    float _acceleration = 0.0f;
    float _modelOffset = 0.0f;
    float _lockedRespawnTime = 4.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _models;
    bool debug = false;

    static void Reflect(auto& t) {
        t.Field("_moveSpeed", &NPCarPathAgent::_moveSpeed)
            .Field("_rotationSpeed", &NPCarPathAgent::_rotationSpeed)
            .Field("_acceleration", &NPCarPathAgent::_acceleration)
            .Field("_modelOffset", &NPCarPathAgent::_modelOffset)
            .Field("_lockedRespawnTime", &NPCarPathAgent::_lockedRespawnTime)
            .Field("_models", &NPCarPathAgent::_models)
            .Field("debug", &NPCarPathAgent::debug);
    }

    NPCarPath* Path() const { return _path.get(); }
    // Assigns the path and initialises the car on it.
    void SetPath(NPCarPath* path);
    void Init();
    void TryTeleport();
    void Teleport();
    // Waits, on the path's object, until the car's entry node is free, then puts the car there.
    static Engine::IEnumerator SpawnWait(Engine::Ref<NPCarPathAgent> car);

    NPCarPathNode* CurrentNode() const { return _currentNode.get(); }
    Engine::Vector3 Velocity() const { return _velocity; }
    float SelectedSpeed() const { return _selectedSpeed; }
    float TargetSpeed() const { return _targetSpeed; }
    float AccelerationMultiplier() const { return _accelerationMultiplier; }
    Engine::GameObject* ModelInstance() const { return _modelInstance.get(); }

    void Update() override;
    void OnForwardTriggerEnter(Engine::Collider* other) override;
    void OnForwardTriggerStay(Engine::Collider* other) override;
    void OnForwardTriggerExit(Engine::Collider* other) override;

private:
    void FaceAlong(Engine::Vector3 direction);
    Engine::Ref<NPCarPath> _path;
    Engine::Ref<NPCarPathNode> _currentNode;
    float _selectedSpeed = 0.0f;
    float _targetSpeed = 0.0f;
    float _accelerationMultiplier = 1.0f;
    float _respawnTimer = 0.0f;
    Engine::Vector3 _velocity;
    Engine::Ref<Engine::GameObject> _modelInstance;
};
