/*
 * Drives the life of game objects and behaviours, from waking through per-frame callbacks to
 * destruction and reset. Wake calls Awake and OnEnable, RunStarts later calls Start, and only then
 * do the per-frame passes reach the behaviour through the update lists. Destruction runs the
 * callbacks while the objects are still linked, then unlinks them and hands their memory to
 * detail::Bury. Since game code may destroy or disable objects in a callback, the loops here work
 * on copies made of Ref handles and test them again after calls, under a Scope that delays the
 * freeing.
 */
#include "engine/scene/internal/world.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace Engine {

World& World::Get() {
    // Never destroyed: objects may still be released by other statics at exit.
    static World* world = new World();
    return *world;
}

World::World() {
    // Reset repeats these three values, so change both places together. Handle 0 means no scene.
    keptScene.handle = 1;
    keptScene.name = "DontDestroyOnLoad";
    keptScene.loaded = true;
}

// ---- update passes -------------------------------------------------------------------------------

void World::RunUpdates(UpdateKind kind) {
    // Both arrays are indexed by the UpdateKind value, so their order must follow the enum.
    // AddToLists uses the same index as a bit number in the type's callbacks mask: a mask of 5 has
    // bits 0 and 2 set, which means Update and FixedUpdate.
    static constexpr void (Behaviour::*kCallbacks[])() = {&Behaviour::Update, &Behaviour::LateUpdate,
                                                          &Behaviour::FixedUpdate};
    static constexpr const char* kNames[] = {"Update", "LateUpdate", "FixedUpdate"};
    Scope scope;
    const int i = static_cast<int>(kind);
    updateLists_[i].Run(kCallbacks[i], kNames[i]);
}

void World::AddToLists(Behaviour* b) {
    const unsigned mask = b->type().callbacks;
    for (int i = 0; i < kUpdateKinds; ++i) {
        // The flag makes a repeated call harmless, for example when Start disables and enables its
        // own behaviour and RunStarts then adds it once more.
        if (!(mask & (1u << i)) || b->inUpdateList_[i]) continue;
        b->inUpdateList_[i] = true;
        updateLists_[i].Add(b);
    }
}

void World::RemoveFromLists(Behaviour* b) {
    for (int i = 0; i < kUpdateKinds; ++i) {
        if (!b->inUpdateList_[i]) continue;
        b->inUpdateList_[i] = false;
        updateLists_[i].Remove(b);
    }
}

void World::RunStarts() {
    Scope scope;
    // A Start that creates or enables other behaviours fills the fresh queue, which the next pass
    // empties in the same call. At the cap the rest stays queued for the next call.
    for (int pass = 0; !startQueue_.empty(); ++pass) {
        if (pass == kSameFrameLoopCap) {
            ++loopCapHits;
            Debug::LogWarning(fmt::format("start loop cap of {} passes hit in frame {}", kSameFrameLoopCap, frameCount));
            return;
        }
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.get();
            if (!b) continue;
            // Cleared before the tests below, or a behaviour skipped for being disabled could
            // never be queued again by SetBehaviourEnabled.
            b->startQueued_ = false;
            if (b->started_) continue;
            if (!b->isActiveAndEnabled()) continue;  // queued again when enabled
            // Set before the call, so enabling the behaviour again from inside Start does not
            // queue a second Start.
            b->started_ = true;
            Ref<Behaviour> self(b);
            CallSafely(b, "Start", [b] { b->Start(); });
            // Only started behaviours are in the update lists, so the per-frame passes test nothing else.
            if (self && b->enabledCalled_) AddToLists(b);
        }
    }
}

// ---- per-type lists ---------------------------------------------------------------------------------

int World::TypeListOf(const TypeInfo& type) {
    // A new type gets the current list count as its index, and the line below adds the list that
    // belongs to it, so index and list must be added together.
    auto [it, added] = typeListIndex_.try_emplace(&type, static_cast<int>(typeLists_.size()));
    if (added) typeLists_.emplace_back();
    return it->second;
}

void World::AddToTypeList(Component* c) {
    int list = TypeListOf(c->type());
    c->typeList_ = list;
    c->typeListSlot_ = static_cast<int>(typeLists_[list].size());
    typeLists_[list].push_back(c);
}

void World::RemoveFromTypeList(Component* c) {
    if (c->typeList_ < 0) return;
    auto& list = typeLists_[c->typeList_];
    const int slot = c->typeListSlot_;
    // Removal fills the gap with the last element, so it costs the same at any length but does not
    // keep the order: taking A out of [A, B, C] gives [C, B], with C's slot now 0. If c is itself
    // the last one, it is written onto itself and popped.
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == c) {
        list[slot] = list.back();
        list[slot]->typeListSlot_ = slot;
        list.pop_back();
    }
    c->typeList_ = c->typeListSlot_ = -1;
}

// ---- scene roots ---------------------------------------------------------------------------------

std::vector<GameObject*>& SceneData::roots() {
    // Holes are closed only when somebody reads the list, so removing a root leaves the other
    // indices valid. After B is removed, [A, B, C] is [A, null, C]; this call makes it [A, C] and
    // gives C index 1.
    if (holes_ > 0) {
        std::erase(rootList_, nullptr);
        holes_ = 0;
        Reindex();
    }
    return rootList_;
}

void SceneData::Reindex() {
    for (size_t i = 0; i < rootList_.size(); ++i)
        if (rootList_[i]) rootList_[i]->rootIndex_ = static_cast<int>(i);
}

void SceneData::AddRoot(GameObject* go) {
    go->rootIndex_ = static_cast<int>(rootList_.size());
    rootList_.push_back(go);
}

void SceneData::RemoveRoot(GameObject* go) {
    int i = go->rootIndex_;
    if (i >= 0 && i < static_cast<int>(rootList_.size()) && rootList_[i] == go) {
        rootList_[i] = nullptr;
        ++holes_;
    } else {
        // The stored index can be out of step, since roots() hands out a reference through which
        // the list can be reordered. Then the object is searched for and all indices are written
        // anew.
        std::erase(rootList_, go);
        Reindex();
    }
    go->rootIndex_ = -1;
}

// ---- objects -------------------------------------------------------------------------------------

GameObject* World::NewGameObject(std::string name, bool rect, int sceneHandle) {
    auto* go = new GameObject(std::move(name), rect);
    // The map owns the object from here on; the other lists hold plain pointers.
    objects.emplace(go->GetInstanceID(), std::unique_ptr<GameObject>(go));
    go->sceneHandle_ = sceneHandle;
    // An object with handle 0 is in no scene: it stays inactive whatever its own flag says, and it
    // is no root.
    go->activeInHierarchy_ = sceneHandle != 0 && go->activeSelf_;
    AddToTypeList(go->transform_);
    if (sceneHandle != 0) AddRoot(go);
    return go;
}

SceneData* World::FindScene(int handle) {
    // The kept scene lives outside the scenes vector, so a loop over that vector does not meet it.
    if (handle == keptScene.handle) return &keptScene;
    for (auto& s : scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

void World::AddRoot(GameObject* go) {
    if (SceneData* s = FindScene(go->sceneHandle_)) s->AddRoot(go);
}

void World::RemoveRoot(GameObject* go) {
    if (SceneData* s = FindScene(go->sceneHandle_)) s->RemoveRoot(go);
}

void World::OnComponentAttached(Component* c) {
    AddToTypeList(c);
    GameObject* go = c->gameObject();
    auto* b = dynamic_cast<Behaviour*>(c);
    // While suspend_ is above zero, neither this nor RefreshActive wakes anything. ActivateTree
    // does not test it and can wake the finished tree afterwards.
    if (!b || suspend_ > 0 || !go->activeInHierarchy()) return;
    Wake(b);
}

void World::Wake(Behaviour* b) {
    Scope scope;
    Ref<Behaviour> self(b);
    if (!b->awoken_) {
        // Set before the call, so a Wake reached from inside Awake does not run Awake twice.
        b->awoken_ = true;
        CallSafely(b, "Awake", [b] { b->Awake(); });
    }
    // Awake may have destroyed, disabled or deactivated it.
    if (self && b->enabled_ && !b->enabledCalled_ && b->gameObject()->activeInHierarchy()) SetBehaviourEnabled(b, true);
}

void World::ActivateTree(GameObject* root) {
    Scope scope;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    std::vector<Ref<Component>> comps;
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        // Tested at each object's turn, as a callback of an earlier object may have destroyed or
        // deactivated this one.
        if (!go || !go->activeInHierarchy()) continue;
        comps.assign(go->components_.begin(), go->components_.end());
        for (auto& cref : comps) {
            if (auto* b = dynamic_cast<Behaviour*>(cref.get())) Wake(b);
        }
    }
}

void World::RefreshActive(GameObject* go, bool parentActive) {
    Scope scope;
    Ref<GameObject> self(go);
    // All three must hold: with its own flag set, an object is still inactive under an inactive
    // parent or outside a scene.
    bool now = go->activeSelf_ && parentActive && go->sceneHandle_ != 0;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        if (suspend_ == 0) {
            std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
            for (auto& cref : comps) {
                auto* b = dynamic_cast<Behaviour*>(cref.get());
                if (!b) continue;
                if (now) {
                    Wake(b);
                } else {
                    if (b->enabledCalled_) SetBehaviourEnabled(b, false);
                    // Deactivating the object stops the tasks, while disabling just the behaviour
                    // leaves them running. Invokes go on in both cases; only teardown cancels
                    // them.
                    if (cref) Scheduler::Get().StopTasksOf(b, nullptr);
                }
                if (!self) return;
            }
        }
    }
    if (!self) return;
    // The children are copied because callbacks may change the list. The state passed down is read
    // again for each child, since a callback may have switched this object meanwhile.
    std::vector<Ref<Transform>> children(go->transform_->children_.begin(), go->transform_->children_.end());
    for (auto& child : children) {
        if (!self) return;
        // A child moved elsewhere by a callback of this pass follows its new parent, not this one.
        if (child && child->parent() == go->transform_) RefreshActive(child->gameObject(), go->activeInHierarchy_);
    }
}

// Pairs OnEnable with OnDisable: enabledCalled_ records which was called last, so asking for the
// same state twice does nothing. The flag and the lists are updated before the callback, so game
// code that calls back in sees the new state.
void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    Scope scope;
    if (enabled) {
        if (b->enabledCalled_) return;
        b->enabledCalled_ = true;
        if (b->started_) AddToLists(b);
        // A behaviour enabled, disabled and enabled again before its Start keeps its single place
        // in the queue.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.emplace_back(b);
        }
        CallSafely(b, "OnEnable", [b] { b->OnEnable(); });
    } else {
        if (!b->enabledCalled_) return;
        b->enabledCalled_ = false;
        RemoveFromLists(b);
        CallSafely(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    // Pre-order without recursion: a deep hierarchy from content must not overflow the stack.
    out.push_back(go);
    // Each stack item is a node and the index of its next child. With A over B and C, and B over
    // D, the output is A, B, D, C.
    std::vector<std::pair<GameObject*, size_t>> stack{{go, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        auto& children = node->transform_->children_;
        if (next >= children.size()) {
            stack.pop_back();
            continue;
        }
        // The index must advance before the emplace_back below, which may reallocate the stack and
        // leave node and next dangling.
        GameObject* child = children[next++]->gameObject();
        out.push_back(child);
        stack.emplace_back(child, 0);
    }
}

// ---- destruction ---------------------------------------------------------------------------------

void World::QueueDestroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (delaySeconds <= 0) object->destroyRequested_ = true;
    // A negative delay counts as none. At time 10, a delay of 2.5 makes the object due from 12.5
    // on. An object queued twice does no harm, as the later entry's Ref is empty by then.
    destroyQueue.push_back({Ref<Object>(object), time + std::max(0.0f, delaySeconds)});
}

void World::ProcessDestroys(bool all) {
    Scope scope;
    // Destroys queued by OnDestroy handlers run in the same pass, up to the loop cap.
    for (int pass = 0; pass < kSameFrameLoopCap; ++pass) {
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& p : destroyQueue) {
            if (!p.object) continue;
            if (all || p.time <= time) due.push_back(p.object);
            else later.push_back(p);
        }
        // Put back before anything is destroyed, so that requests made by the callbacks are added
        // to this queue and not overwritten.
        destroyQueue = std::move(later);
        if (due.empty()) return;
        for (auto& ref : due)
            if (ref) DestroyNow(ref.get());
    }
    // Requests still queued at this point wait for the next call.
    ++loopCapHits;
    Debug::LogWarning(fmt::format("destroy loop cap of {} passes hit in one frame", kSameFrameLoopCap));
}

void World::TeardownComponent(Component* c) {
    if (c->destroyed_) return;
    // Set first, so a callback that destroys the same component again does not start a second
    // teardown.
    c->destroyed_ = true;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    Ref<Behaviour> self(b);
    if (b->enabledCalled_) SetBehaviourEnabled(b, false);
    // The memory is held by the caller's scope, so the bookkeeping below is safe even when OnDisable
    // destroyed the behaviour; only the calls into game code need it alive.
    Scheduler::Get().StopTasksOf(b, nullptr);
    Scheduler::Get().CancelInvokes(b, nullptr);
    // A behaviour that never woke gets no OnDestroy.
    if (b->awoken_ && self) CallSafely(b, "OnDestroy", [b] { b->OnDestroy(); });
    Scheduler::Get().StopTasksOf(b, nullptr);  // anything OnDestroy started
    Scheduler::Get().CancelInvokes(b, nullptr);
}

// Takes the component out of the world's lists and gives up its memory. The caller must drop the
// pointer from the object's components_ itself: DestroyComponent erases it, DestroyTree clears the
// whole vector after its loop. Lists are left again here because a callback may have enabled the
// behaviour after teardown took it out.
void World::Bury(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromLists(b);
    RemoveFromTypeList(c);
    c->MarkDead();
    detail::Bury(std::unique_ptr<Object>(c));
}

void World::DestroyComponent(Component* c) {
    if (!IsAlive(c)) return;
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError(fmt::format("Destroying the Transform of \"{}\" is not allowed; destroy the object",
                                    c->name()),
                        c);
        return;
    }
    Scope scope;
    Ref<Component> self(c);
    TeardownComponent(c);
    // A callback may have destroyed the component (or its whole object) already.
    if (!self) return;
    GameObject* go = c->gameObject();
    std::erase(go->components_, c);
    Bury(c);
}

void World::DestroyTree(GameObject* root) {
    Scope scope;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) go->destroyRequested_ = true;
    // Callbacks first, pre-order, while the whole tree still exists.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    Ref<GameObject> rootRef(root);
    std::vector<Ref<Component>> comps;
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        comps.assign(go->components_.begin(), go->components_.end());
        for (auto& c : comps)
            if (c) TeardownComponent(c.get());
    }
    if (!rootRef) return;  // a callback destroyed the tree already
    // Unlink the root, then bury the tree children-first. Memory stays until the outermost scope ends.
    if (Transform* parent = root->transform_->parent_) {
        std::erase(parent->children_, root->transform_);
        root->transform_->parent_ = nullptr;
        NotifyLayout(*parent, LayoutChange::Children);
    } else {
        RemoveRoot(root);
    }
    // Collected anew, because the callbacks may have added, moved or destroyed children and the
    // first list may hold dead pointers.
    tree.clear();
    CollectTree(root, tree);
    // Pre-order read backwards puts children before their parents: A, B, D, C is buried as C, D,
    // B, A.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* go = *it;
        for (Component* c : go->components_) Bury(c);
        go->components_.clear();
        go->transform_ = nullptr;
        go->MarkDead();
        // extract takes the entry out of the map without deleting the object, so ownership can
        // pass to detail::Bury.
        auto node = objects.extract(go->GetInstanceID());
        if (!node.empty()) detail::Bury(std::move(node.mapped()));
    }
}

void World::DestroyNow(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
        return;
    }
    // Other objects (data assets, text assets) belong to the resources, which free them.
    Debug::LogWarning(fmt::format("Destroy of \"{}\": only game objects and components are destroyed", object->name()));
}

// ---- broadcast -------------------------------------------------------------------------------------

void World::Broadcast(const std::function<void(Behaviour&)>& fn) {
    Scope scope;
    // Collected in full before the first call: behaviours that fn creates are not visited, and
    // those it destroys are skipped.
    std::vector<Ref<Behaviour>> all;
    for (GameObject* root : detail::AllRootObjects())
        for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false)) all.emplace_back(b);
    for (auto& b : all)
        if (b) fn(*b.get());
}

// ---- reset -----------------------------------------------------------------------------------------

void World::Reset() {
    {
        // The inner block ends this scope before the state below is cleared.
        Scope scope;
        // Objects in the scenes get their callbacks; templates go without.
        for (int pass = 0; pass < 4 && !objects.empty(); ++pass) {
            std::vector<Ref<GameObject>> roots;
            for (auto& [id, go] : objects)
                if (go->transform() && !go->transform()->parent()) roots.emplace_back(go.get());
            // Destroys in order of instance id, whatever order the map gives.
            std::sort(roots.begin(), roots.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                return a->GetInstanceID() < b->GetInstanceID();
            });
            for (auto& r : roots)
                if (r) DestroyNow(r.get());
        }
        for (auto& [id, go] : objects) detail::Bury(std::move(go));
        objects.clear();
    }
    scenes.clear();
    keptScene = SceneData{};
    keptScene.handle = 1;
    keptScene.name = "DontDestroyOnLoad";
    keptScene.loaded = true;
    activeScene = 0;
    // Handle 1 belongs to the kept scene.
    nextSceneHandle = 2;
    sceneOps.clear();
    frameOps.clear();
    for (auto& l : updateLists_) l.Clear();
    startQueue_.clear();
    // Only the contents go. The lists themselves must stay, because typeListIndex_ keeps its
    // indices into them.
    for (auto& l : typeLists_) l.clear();
    // Comes after the objects, whose teardown still uses the scheduler to stop tasks and cancel
    // invokes.
    Scheduler::Get().Reset();
    destroyQueue.clear();
    time = unscaledTime = fixedTime = fixedAccumulator = levelLoadTime = 0;
    Time::detail::realtimeSeconds = 0;
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedStep = false;
    quitting = false;
    loopCapHits = 0;
}

}  // namespace Engine
