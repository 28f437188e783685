/*
 * Copies move between lying in a stack of _pool, being out and recorded in _Instances, and being
 * out with a return pending in _objectsToDestory or _deactivationQueue. Instantiate takes a copy
 * from its stack or makes one, and DestoryImmediate puts it back. Process carries out the due
 * returns, the queued Start calls and the collider switching, so these stay pending for as long as
 * the owner doesn't call it. Calls into scene objects may destroy the very copy being handled,
 * which is why Refs are tested again after them.
 */
#include "framework/pool/game_object_pool.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

using namespace Engine;

namespace Framework {

namespace {

std::string TextOf(const Object* obj) { return obj->name() + " (Engine.GameObject)"; }

// Held as Refs because an entry can wait over several Process calls; a collider destroyed
// meanwhile is then skipped.
std::vector<Ref<Collider>> CollidersOf(GameObject* go) {
    std::vector<Ref<Collider>> colliders;
    for (Collider* c : go->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
    return colliders;
}

}  // namespace

GameObjectPool::GameObjectPool(GameObject* defaultParent, bool useColliderQueue)
    : _defaultParent(defaultParent), _useCollidersQueues(useColliderQueue) {}

void GameObjectPool::ThrowIfDisposed() const {
    if (_isDisposed) throw std::logic_error("Cannot access a disposed object. Object name: 'Framework.GameObjectPool'.");
}

// A component stands for the GameObject it sits on. Null, or an object of another kind, gives
// null.
GameObject* GameObjectPool::TemplateOf(Object* original) {
    if (auto* go = dynamic_cast<GameObject*>(original)) return go;
    if (auto* component = dynamic_cast<Component*>(original)) return component->gameObject();
    return nullptr;
}

// Visits go and its descendants, pairing each part with the template part at the same child index,
// and calls action only for parts that carry an IPoolable. Children beyond the template's count
// are left out: with 5 children against the template's 3, the first 3 are visited. Without a
// template only go itself is visited.
void GameObjectPool::RecursePoolables(GameObject* go, GameObject* original, const PartAction& action) {
    if (!go) return;
    Ref<GameObject> alive = go;
    Ref<GameObject> originalAlive = original;
    std::vector<IPoolable*> poolables = go->GetComponents<IPoolable>();
    if (!poolables.empty()) action(go, poolables, original);
    if (!alive) return;
    int count = go->transform()->childCount();
    if (original) count = std::min(count, original->transform()->childCount());
    else count = 0;
    for (int i = 0; i < count; ++i) {
        // The action may have destroyed or moved parts, so both Refs and both child counts are
        // tested again before each GetChild.
        if (!alive || !originalAlive) return;
        if (i >= go->transform()->childCount() || i >= original->transform()->childCount()) return;
        RecursePoolables(go->transform()->GetChild(i)->gameObject(), original->transform()->GetChild(i)->gameObject(),
                         action);
    }
}

// Position and rotation go together: pass both or neither. The id stays in _newObjects until the
// copy's first return, which keeps Activate from queueing a Start for it. The result is null if a
// set_pool call destroyed the copy.
GameObject* GameObjectPool::CreateCopy(GameObject* original, const Vector3* position, const Quaternion* rotation) {
    Transform* parent = _defaultParent ? _defaultParent->transform() : nullptr;
    GameObject* copy = position ? Engine::Instantiate(original, *position, *rotation, parent)
                                : Engine::Instantiate(original, parent);
    if (!copy) return nullptr;
    Ref<GameObject> alive = copy;
    _newObjects.insert(copy->GetInstanceID());
    RecursePoolables(copy, original, [this](GameObject*, const std::vector<IPoolable*>& poolables, GameObject*) {
        for (IPoolable* p : poolables) p->set_pool(this);
    });
    return alive.get();
}

void GameObjectPool::Deactivate(GameObject* copy, GameObject* original) {
    Ref<GameObject> alive = copy;
    copy->SetActive(false);
    if (!alive) return;
    RecursePoolables(copy, original, [this](GameObject* part, const std::vector<IPoolable*>& poolables, GameObject* o) {
        Ref<GameObject> partAlive = part;
        for (IPoolable* p : poolables) {
            p->PoolReset(o);
            if (!partAlive) return;
        }
        // This reaches only parts with an IPoolable, and one collider on each.
        if (_useCollidersQueues)
            if (Collider* c = part->GetComponent<Collider>()) c->set_enabled(false);
    });
}

void GameObjectPool::Activate(GameObject* copy, GameObject* original) {
    Ref<GameObject> alive = copy;
    copy->SetActive(true);
    if (!alive) return;
    // A prepared copy that has never been out still counts as new, so its first activation queues
    // no Start. For a reused copy, only parts with an IPoolable are queued.
    if (!_newObjects.contains(copy->GetInstanceID())) {
        RecursePoolables(copy, original, [this](GameObject* part, const std::vector<IPoolable*>&, GameObject*) {
            _objectsToRestart.emplace_back(part);
        });
    }
    if (_useCollidersQueues && alive) {
        ColliderQueueEntry entry = EntryOf(copy);
        if (!entry.Colliders.empty()) _activationQueue.push_back(std::move(entry));
    }
}

GameObjectPool::ColliderQueueEntry GameObjectPool::EntryOf(GameObject* go) { return {go, CollidersOf(go), 0}; }

void GameObjectPool::PreparePool(const std::vector<PoolPrepareEntry>& entries) {
    for (const auto& entry : entries) PreparePool(entry.Prefab(), entry.Count());
}

void GameObjectPool::PreparePool(GameObject* original, int amount) {
    ThrowIfDisposed();
    if (!original) return;
    CallScope scope;
    Ref<GameObject> originalAlive = original;
    for (int i = 0; i < amount && originalAlive; ++i) {
        Ref<GameObject> copy = CreateCopy(original, nullptr, nullptr);
        // A copy lost to its own callbacks is not replaced, so fewer than amount copies may be
        // added.
        if (!copy) continue;
        // Deactivate would miss colliders on parts without an IPoolable, so they are turned off
        // here across the whole copy.
        if (_useCollidersQueues)
            for (auto& c : CollidersOf(copy.get()))
                if (c) c->set_enabled(false);
        if (copy) Deactivate(copy.get(), original);
        if (!copy) continue;
        Stack& stack = _pool[original->GetInstanceID()];
        stack.original = original;
        stack.copies.push_back(copy);
    }
}

// Places the copy where the template stands. An original without a template goes on to the other
// overload, which returns null for it.
Object* GameObjectPool::Instantiate(Object* original) {
    GameObject* tmpl = TemplateOf(original);
    if (!tmpl) return Instantiate(original, Vector3::zero(), Quaternion::identity());
    return Instantiate(original, tmpl->transform()->position(), tmpl->transform()->rotation());
}

Object* GameObjectPool::Instantiate(Object* original, Vector3 position, Quaternion rotation) {
    ThrowIfDisposed();
    GameObject* tmpl = TemplateOf(original);
    if (!tmpl) return nullptr;
    CallScope scope;
    Ref<Object> originalAlive = original;
    Ref<GameObject> copy;
    auto it = _pool.find(tmpl->GetInstanceID());
    // Entries whose copy was destroyed while pooled are discarded on the way: from a stack of A, B
    // and a dead entry, the dead one is dropped and B is handed out.
    while (it != _pool.end() && !copy && !it->second.copies.empty()) {
        copy = it->second.copies.back();
        it->second.copies.pop_back();
    }
    // Removing the empty stack keeps Contains true only while a stack has entries.
    if (it != _pool.end() && it->second.copies.empty()) _pool.erase(it);
    if (copy) {
        // Placed before activation, so that code run by SetActive already sees the new position
        // and rotation.
        copy->transform()->set_position(position);
        copy->transform()->set_rotation(rotation);
        Activate(copy.get(), tmpl);
    } else {
        copy = CreateCopy(tmpl, &position, &rotation);
    }
    if (!copy || !originalAlive) return copy.get();
    // This record lets DestoryImmediate accept the copy and find the template to reset it against.
    _Instances[copy->GetInstanceID()] = {copy, tmpl};
    // The caller passed a component, so it gets the copy's first component of exactly that type; a
    // derived type doesn't match.
    if (auto* component = dynamic_cast<Component*>(original)) {
        for (Component* c : copy->GetComponents<Component>())
            if (&c->type() == &component->type()) return c;
        return nullptr;
    }
    return copy.get();
}

// Even with t at 0 the return waits for the next Process. A second call for the same object
// replaces the time left: 5 seconds followed by 1 leaves 1. On a disposed pool the engine destroys
// the object instead.
void GameObjectPool::Destory(Object* obj, float t) {
    if (!obj) return;
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) throw std::invalid_argument("Pool only support destroying GameObjects");
    if (_isDisposed) {
        Engine::Destroy(go, t);
        return;
    }
    for (auto& [copy, left] : _objectsToDestory)
        if (copy.get() == go) {
            left = t;
            return;
        }
    _objectsToDestory.emplace_back(go, t);
}

void GameObjectPool::DestoryImmediate(Object* obj, bool /*allowDestoryingAssets*/) {
    if (!obj) return;
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) throw std::invalid_argument("Pool only supports destroying GameObjects");
    if (_isDisposed) {
        Engine::DestroyImmediate(go);
        return;
    }
    // The Ref is compared as well as the id, so a record counts only if it still refers to this
    // very object. A copy already returned has no record and throws.
    auto it = _Instances.find(go->GetInstanceID());
    if (it == _Instances.end() || it->second.copy.get() != go) throw std::invalid_argument(TextOf(go) + " wasn't created with the pool");
    CallScope scope;
    Ref<GameObject> original = it->second.original;
    _Instances.erase(it);
    // From its first return on, the copy counts as used, and its next activation queues Start
    // calls.
    _newObjects.erase(go->GetInstanceID());
    // A copy returned now no longer waits for its deferred return.
    std::erase_if(_objectsToDestory, [go](const auto& entry) { return entry.first.get() == go; });
    Ref<GameObject> alive = go;
    Deactivate(go, original.get());
    if (!alive) return;
    go->transform()->SetParent(_defaultParent ? _defaultParent->transform() : nullptr, true);
    // When the template is gone, the copy is filed under its own negated id: copy 40 goes under
    // key -40.
    Stack& stack = _pool[original ? original->GetInstanceID() : -go->GetInstanceID()];
    stack.original = original;
    stack.copies.emplace_back(go);
}

std::vector<Ref<GameObject>> GameObjectPool::Serve(std::deque<ColliderQueueEntry>& queue, bool enable) {
    std::vector<Ref<GameObject>> finished;
    int switched = 0;
    while (!queue.empty()) {
        ColliderQueueEntry& front = queue.front();
        // Tested before the limit, so an entry whose last collider was the second switch is still
        // reported in this call. With entries of 3 and 1 colliders, the first call switches two;
        // the second switches the remaining two and reports both entries.
        if (front.next >= front.Colliders.size()) {
            finished.push_back(front.Go);
            queue.pop_front();
            continue;
        }
        if (switched == 2) break;
        if (Collider* c = front.Colliders[front.next++].get()) c->set_enabled(enable);
        // A destroyed collider also uses up one of the two switches.
        ++switched;
    }
    return finished;
}

void GameObjectPool::Process() {
    ThrowIfDisposed();
    CallScope scope;
    float step = Time::deltaTime();
    // Gathered first because DestoryImmediate erases from _objectsToDestory, which must not happen
    // during a loop over it. With 0.5 seconds left and steps of 0.25, a copy falls due on the
    // second call.
    std::vector<Ref<GameObject>> due;
    for (auto& [copy, left] : _objectsToDestory) {
        left -= step;
        if (left <= 0.0f) due.push_back(copy);
    }
    std::erase_if(_objectsToDestory, [](const auto& entry) { return entry.second <= 0.0f || !entry.first; });
    for (auto& copy : due) {
        if (!copy) continue;
        if (_useCollidersQueues) {
            // The copy stays active and in _Instances until Serve reports its colliders done.
            ColliderQueueEntry entry = EntryOf(copy.get());
            if (!entry.Colliders.empty()) {
                _deactivationQueue.push_back(std::move(entry));
                continue;
            }
        }
        // Without colliders there is nothing to spread: the copy goes back at once.
        DestoryImmediate(copy.get(), false);
    }
    while (!_objectsToRestart.empty()) {
        Ref<GameObject> part = _objectsToRestart.front();
        _objectsToRestart.pop_front();
        if (!part) continue;
        // One Start may destroy other behaviours of the same part, so each is held by a Ref and
        // tested before its call.
        std::vector<Ref<Behaviour>> behaviours;
        for (Behaviour* b : part->GetComponents<Behaviour>()) behaviours.emplace_back(b);
        for (auto& b : behaviours)
            if (b) b->Start();
    }
    if (_useCollidersQueues) {
        // A direct return may have removed a queued copy from _Instances, and DestoryImmediate
        // would throw for it.
        for (auto& go : Serve(_deactivationQueue, false))
            if (go && _Instances.contains(go->GetInstanceID())) DestoryImmediate(go.get(), false);
        Serve(_activationQueue, true);
    }
}

bool GameObjectPool::Contains(Object* original) const {
    GameObject* tmpl = TemplateOf(original);
    return tmpl && _pool.contains(tmpl->GetInstanceID());
}

// Counts stack entries, including those whose copy was destroyed while pooled.
int GameObjectPool::pooledCount(GameObject* original) const {
    auto it = original ? _pool.find(original->GetInstanceID()) : _pool.end();
    return it == _pool.end() ? 0 : static_cast<int>(it->second.copies.size());
}

void GameObjectPool::Clear() {
    ThrowIfDisposed();
    CallScope scope;
    // Only pooled copies are destroyed; those in use stay. The map is moved out first, so
    // callbacks during destruction can't disturb the loop by changing _pool.
    auto pool = std::move(_pool);
    _pool.clear();
    for (auto& [key, stack] : pool)
        for (auto& copy : stack.copies)
            if (copy) Engine::DestroyImmediate(copy.get());
}

// Copies awaiting a return are destroyed, while other copies in use stay in the scene. The flag is
// set last because Clear throws on a disposed pool.
void GameObjectPool::Dispose() {
    if (_isDisposed) return;
    CallScope scope;
    while (!_objectsToRestart.empty()) {
        Ref<GameObject> part = _objectsToRestart.front();
        _objectsToRestart.pop_front();
        if (!part) continue;
        for (Behaviour* b : part->GetComponents<Behaviour>()) b->Start();
    }
    Clear();
    auto waiting = std::move(_objectsToDestory);
    _objectsToDestory.clear();
    for (auto& [copy, left] : waiting) {
        if (!copy) continue;
        _Instances.erase(copy->GetInstanceID());
        Engine::DestroyImmediate(copy.get());
    }
    for (auto& entry : _deactivationQueue)
        if (entry.Go) Engine::DestroyImmediate(entry.Go.get());
    // No Process can serve this queue any more, so the remaining colliders are turned on at once,
    // without the limit of two.
    for (auto& entry : _activationQueue)
        for (std::size_t i = entry.next; i < entry.Colliders.size(); ++i)
            if (entry.Colliders[i]) entry.Colliders[i]->set_enabled(true);
    _deactivationQueue.clear();
    _activationQueue.clear();
    _Instances.clear();
    _newObjects.clear();
    _isDisposed = true;
}

void GameObjectPool::DebugDumpLog() const {
    Debug::Log("GameobjectPool Dump Start");
    Debug::Log("Pools");
    std::size_t total = 0;
    for (const auto& [key, stack] : _pool) {
        Debug::Log("  Pool " + (stack.original ? stack.original->name() : std::string("null")));
        for (const auto& copy : stack.copies) Debug::Log("    " + (copy ? copy->name() : std::string("null")));
        Debug::Log("   Sub Total: " + std::to_string(stack.copies.size()));
        total += stack.copies.size();
    }
    Debug::Log(" Total: " + std::to_string(total));
    Debug::Log("Instanced Objects");
    for (const auto& [key, instance] : _Instances) Debug::Log("  " + (instance.copy ? instance.copy->name() : std::string("null")));
    Debug::Log(" Total: " + std::to_string(_Instances.size()));
    Debug::Log("GameObjectPool Dump End");
}

}  // namespace Framework
