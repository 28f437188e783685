/*
 * Keeps a graph of road nodes and fills it with cars. Only the forward links are authored; when a
 * node awakes it adds itself to its successors' `_previous` lists, and those lists decide which
 * nodes count as entries. This has to happen before the path's Start, which collects the nodes,
 * checks them and creates the cars. Each new car then draws a node from the path and starts that
 * node's cool-down, which the node counts down itself.
 */
#include "game/mission/spawn/np_car_path.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/spawn/np_car_path_agent.hpp"

namespace {
// Gives null for an empty list, so a node without living successors, or a path without entries,
// yields no node and the caller must test for it.
template <class T>
T* Pick(const std::vector<T*>& choices) {
    if (choices.empty()) return nullptr;
    return choices[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))];
}

// Builds a separate list of the nodes that still exist. Callers can therefore change the stored
// links while looping over the result.
std::vector<NPCarPathNode*> Alive(const std::vector<Engine::Ref<NPCarPathNode>>& list) {
    std::vector<NPCarPathNode*> alive;
    for (const auto& node : list)
        if (NPCarPathNode* n = node.get()) alive.push_back(n);
    return alive;
}

void Remove(std::vector<Engine::Ref<NPCarPathNode>>& list, const NPCarPathNode* node) {
    std::erase_if(list, [node](const Engine::Ref<NPCarPathNode>& n) { return n.get() == node; });
}
}  // namespace

Engine::Vector3 NPCarPathNode::Forward() const {
    // Only the first listed successor counts. If it has been destroyed the result is zero even
    // when others remain.
    if (_nexts.empty() || !_nexts.front().get()) return Engine::Vector3::zero();
    return (_nexts.front()->transform()->position() - transform()->position()).normalized();
}

NPCarPathNode* NPCarPathNode::RandomNext() const { return Pick(Alive(_nexts)); }

std::vector<NPCarPathNode*> NPCarPathNode::NextNodes() const { return Alive(_nexts); }

// Looked up on first use and kept. The path must sit on the node's direct parent, otherwise the
// result is null and the search runs again at the next call.
NPCarPath* NPCarPathNode::Path() {
    if (!_npCarPath.get()) {
        Engine::Transform* parent = transform()->parent();
        if (parent) _npCarPath = parent->GetComponent<NPCarPath>();
    }
    return _npCarPath.get();
}

// The lists hold no duplicates and never the node itself, so RandomNext gives each living
// successor the same chance.
void NPCarPathNode::Add(std::vector<Engine::Ref<NPCarPathNode>>& list, NPCarPathNode* node, const NPCarPathNode* self) {
    if (!node || node == self) return;
    for (const auto& n : list)
        if (n.get() == node) return;
    list.emplace_back(node);
}

void NPCarPathNode::AddNext(NPCarPathNode* node) { Add(_nexts, node, this); }
void NPCarPathNode::AddPrevious(NPCarPathNode* node) { Add(_previous, node, this); }
void NPCarPathNode::RemoveNext(NPCarPathNode* node) { Remove(_nexts, node); }
void NPCarPathNode::RemovePrevious(NPCarPathNode* node) { Remove(_previous, node); }

void NPCarPathNode::DisconnectNext() {
    // Clears the other end of each link too, so a former successor with no other predecessor
    // becomes an entry node.
    for (NPCarPathNode* next : Alive(_nexts)) next->RemovePrevious(this);
    _nexts.clear();
}

void NPCarPathNode::DisconnectPrevious() {
    for (NPCarPathNode* previous : Alive(_previous)) previous->RemoveNext(this);
    _previous.clear();
}

void NPCarPathNode::DisconnectAll() {
    DisconnectNext();
    DisconnectPrevious();
}

void NPCarPathNode::ConnectThru() {
    if (_nexts.empty()) return;
    for (NPCarPathNode* p : Alive(_previous))
        for (NPCarPathNode* s : Alive(_nexts)) {
            p->AddNext(s);
            s->RemovePrevious(this);
        }
}

void NPCarPathNode::SetCoolDown() {
    NPCarPath* path = Path();
    // A node without a path gets 0 and so never blocks.
    _coolDownTime = path ? path->NodeSpawnCoolDown() : 0.0f;
}

void NPCarPathNode::Awake() {
    // Back links are made before the switched-off successors are dropped, so such a successor
    // still lists this node as a predecessor although no car can drive to it from here.
    for (NPCarPathNode* next : Alive(_nexts)) next->AddPrevious(this);
    // In play a successor that is switched off is no way on; the level tools keep the link.
    std::erase_if(_nexts, [](const Engine::Ref<NPCarPathNode>& n) {
        return !n.get() || !n->gameObject()->activeSelf();
    });
}

void NPCarPathNode::Update() {
    // May end slightly below 0, which IsOnCoolDown treats as free.
    if (_coolDownTime > 0.0f) _coolDownTime -= Engine::Time::deltaTime();
}

std::vector<NPCarPathNode*> NPCarPath::EntryNodes() const {
    std::vector<NPCarPathNode*> entries;
    for (NPCarPathNode* node : Alive(_nodes))
        if (node->IsEntryNode()) entries.push_back(node);
    return entries;
}

std::vector<NPCarPathNode*> NPCarPath::EndNodes() const {
    std::vector<NPCarPathNode*> ends;
    for (NPCarPathNode* node : Alive(_nodes))
        if (node->IsEndNode()) ends.push_back(node);
    return ends;
}

NPCarPathNode* NPCarPath::RandomNode() const { return Pick(Alive(_nodes)); }
NPCarPathNode* NPCarPath::RandomEntryNode() const { return Pick(EntryNodes()); }

void NPCarPath::Start() {
    _nodes.clear();
    for (Engine::Transform* child : transform()->children()) {
        // Only direct children that are switched on join the path; a node nested deeper is not
        // found.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* node = child->GetComponent<NPCarPathNode>()) _nodes.emplace_back(node);
    }
    NPCarPathAgent* prefab = _carPrefab.get();
    // An authoring fault: cars need somewhere to stand and an entry node to come back on.
    const char* fault = _nodes.empty() ? "Car path has no nodes"
                        : EntryNodes().empty() ? "Car path has no entry node"
                        : !prefab              ? "Car path has no template car"
                                               : nullptr;
    // The first fault in the chain is the one reported, so a path without nodes does not also
    // complain about its entries.
    if (fault) {
        HVFramework::Util::Utils::LogError(gameObject(), fault, this);
    } else {
        const int count = _numOfCars.RandomInt();
        for (int i = 0; i < count; ++i) {
            NPCarPathAgent* car = Engine::Instantiate(prefab, transform()->parent());
            // Places the car at once and blocks its node, so the next car in this loop has to draw
            // another one while the cool-down is above 0. A car that finds none removes itself, so
            // fewer than `count` may remain.
            car->SetPath(this);
        }
    }
    // Comes last because the cars are copied from this object. It goes even when a fault kept any
    // car from being made.
    if (prefab) Engine::Destroy(prefab->gameObject());
}
