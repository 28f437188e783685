#pragma once
// Path traffic: an NPCarPath owns a directed graph of NPCarPathNode children and, at start, spawns a
// drawn number of NPCarPathAgent cars from its template car (then destroys the template). A node
// placed-on by a car stays blocked for the path's cool-down so cars do not appear on top of each
// other. A path without nodes or without an entry node logs one error naming it and spawns nothing.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include <nlohmann/json.hpp>

#include "framework/util/range.hpp"

class NPCarPath;
class NPCarPathAgent;

class NPCarPathNode final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_nexts", &NPCarPathNode::_nexts); }

    bool IsEntryNode() const { return _previous.empty(); }
    bool IsEndNode() const { return _nexts.empty(); }
    bool IsOnCoolDown() const { return _coolDownTime > 0.0f; }
    float CoolDownTime() const { return _coolDownTime; }
    // The unit vector towards the first successor; zero for an end node.
    Engine::Vector3 Forward() const;
    NPCarPathNode* RandomNext() const;
    std::vector<NPCarPathNode*> NextNodes() const;
    const std::vector<Engine::Ref<NPCarPathNode>>& Previous() const { return _previous; }
    bool EditorDisabled() const { return false; }
    NPCarPath* Path();

    // Graph edits for the level tools: adding ignores a node already listed and the node itself.
    void AddNext(NPCarPathNode* node);
    void AddPrevious(NPCarPathNode* node);
    void RemoveNext(NPCarPathNode* node);
    void RemovePrevious(NPCarPathNode* node);
    void DisconnectNext();
    void DisconnectPrevious();
    void DisconnectAll();
    // Links every predecessor straight to every successor, bypassing this node.
    void ConnectThru();
    void SetCoolDown();

    void Awake() override;
    void Update() override;

private:
    static void Add(std::vector<Engine::Ref<NPCarPathNode>>& list, NPCarPathNode* node, const NPCarPathNode* self);
    std::vector<Engine::Ref<NPCarPathNode>> _nexts;
    std::vector<Engine::Ref<NPCarPathNode>> _previous;
    float _coolDownTime = 0.0f;
    Engine::Ref<NPCarPath> _npCarPath;
};

class NPCarPath final : public Engine::Behaviour {
public:
    HVFramework::Util::Utils::Range _numOfCars;
    Engine::Ref<NPCarPathAgent> _carPrefab;
    float _nodeSpawnCoolDown = 0.0f;
    bool _showGizmos = false;

    static void Reflect(auto& t) {
        t.Field("_numOfCars", &NPCarPath::_numOfCars)
            .Field("_carPrefab", &NPCarPath::_carPrefab)
            .Field("_nodeSpawnCoolDown", &NPCarPath::_nodeSpawnCoolDown)
            .Field("_showGizmos", &NPCarPath::_showGizmos);
    }

    float NodeSpawnCoolDown() const { return _nodeSpawnCoolDown; }
    bool ShowGizmos() const { return _showGizmos; }
    const std::vector<Engine::Ref<NPCarPathNode>>& Nodes() const { return _nodes; }
    std::vector<NPCarPathNode*> EntryNodes() const;
    std::vector<NPCarPathNode*> EndNodes() const;
    NPCarPathNode* RandomNode() const;
    NPCarPathNode* RandomEntryNode() const;

    void Start() override;

private:
    std::vector<Engine::Ref<NPCarPathNode>> _nodes;
};
