#include "engine/scene/internal/world.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Engine {

World& World::Get() {
    static World* world = [] {
        auto* w = new World();
        w->Reset();
        return w;
    }();
    return *world;
}

void World::CallSafely(Object* context, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(fmt::format("{} of {}: {}", what, context ? context->name() : std::string("?"), e.what()),
                            context);
    } catch (...) {
        Debug::LogException(fmt::format("{} of {}: unknown failure", what, context ? context->name() : std::string("?")),
                            context);
    }
}

// ---- scene roots ---

std::vector<GameObject*>& SceneData::roots() {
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
        std::erase(rootList_, go);
        Reindex();
    }
    go->rootIndex_ = -1;
}

// ---- objects -------------------------------------------------------------------------------------

GameObject* World::NewGameObject(std::string name, bool rect, int sceneHandle) {
    auto* go = new GameObject(std::move(name), rect);
    objects.emplace(go->GetInstanceID(), std::unique_ptr<GameObject>(go));
    go->sceneHandle_ = sceneHandle;
    go->activeInHierarchy_ = sceneHandle != 0 && go->activeSelf_;
    if (sceneHandle != 0) AddRoot(go);
    return go;
}

SceneData* World::FindScene(int handle) {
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
    GameObject* go = c->gameObject();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || suspend_ > 0 || !go->activeInHierarchy()) return;
    b->awoken_ = true;
    CallSafely(b, "Awake", [b] { b->Awake(); });
    if (IsAlive(b) && b->enabled_ && go->activeInHierarchy() && !b->enabledCalled_) SetBehaviourEnabled(b, true);
}

void World::ActivateTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
        for (auto& cref : comps) {
            auto* b = dynamic_cast<Behaviour*>(cref.get());
            if (!b) continue;
            if (!b->awoken_) {
                b->awoken_ = true;
                CallSafely(b, "Awake", [b] { b->Awake(); });
            }
            if (IsAlive(b) && b->enabled_ && !b->enabledCalled_ && b->gameObject()->activeInHierarchy())
                SetBehaviourEnabled(b, true);
        }
    }
}

void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = go->activeSelf_ && parentActive && go->sceneHandle_ != 0;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        if (suspend_ == 0) {
            std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
            for (auto& cref : comps) {
                auto* b = dynamic_cast<Behaviour*>(cref.get());
                if (!b) continue;
                if (now) {
                    if (!b->awoken_) {
                        b->awoken_ = true;
                        CallSafely(b, "Awake", [b] { b->Awake(); });
                    }
                    if (IsAlive(b) && b->enabled_ && !b->enabledCalled_ && go->activeInHierarchy_)
                        SetBehaviourEnabled(b, true);
                } else {
                    if (b->enabledCalled_) SetBehaviourEnabled(b, false);
                    if (IsAlive(b)) Scheduler::Get().StopTasksOf(b, nullptr);
                }
            }
        }
    }
    if (!IsAlive(go)) return;
    std::vector<Ref<Transform>> children(go->transform_->children_.begin(), go->transform_->children_.end());
    for (auto& child : children)
        if (child) RefreshActive(child->gameObject(), go->activeInHierarchy_);
}

void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    if (enabled) {
        if (b->enabledCalled_) return;
        b->enabledCalled_ = true;
        AddToLists(b);
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue.emplace_back(b);
        }
        CallSafely(b, "OnEnable", [b] { b->OnEnable(); });
    } else {
        if (!b->enabledCalled_) return;
        b->enabledCalled_ = false;
        RemoveFromLists(b);
        CallSafely(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::AddToLists(Behaviour* b) {
    unsigned mask = b->type().callbacks;
    for (int i = 0; i < 3; ++i) {
        if (!(mask & (1u << i)) || b->listIndex_[i] >= 0) continue;
        b->listIndex_[i] = static_cast<int>(lists[i].size());
        // Appending keeps the order when the newcomer sorts last (the common case: same order, newer id).
        if (!lists[i].empty()) {
            Behaviour* last = nullptr;
            for (auto it = lists[i].rbegin(); it != lists[i].rend() && !last; ++it) last = *it;
            if (last && (last->type().executionOrder > b->type().executionOrder)) listDirty[i] = true;
        }
        lists[i].push_back(b);
    }
}

void World::RemoveFromLists(Behaviour* b) {
    for (int i = 0; i < 3; ++i) {
        int index = b->listIndex_[i];
        if (index < 0) continue;
        lists[i][index] = nullptr;
        b->listIndex_[i] = -1;
        listDirty[i] = true;
    }
}

void World::SortList(int index) {
    auto& list = lists[index];
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(), [](Behaviour* a, Behaviour* b) {
        int oa = a->type().executionOrder, ob = b->type().executionOrder;
        if (oa != ob) return oa < ob;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    for (size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[index] = static_cast<int>(i);
    listDirty[index] = false;
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) CollectTree(child->gameObject(), out);
}

// ---- destruction ---------------------------------------------------------------------------------

void World::QueueDestroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (delaySeconds <= 0) object->destroyRequested_ = true;
    destroyQueue.push_back({Ref<Object>(object), time + std::max(0.0f, delaySeconds)});
}

void World::ProcessDestroys(bool all) {
    // Destroys queued by OnDestroy handlers run in the same pass, up to the loop cap.
    for (int pass = 0; pass < kSameFrameLoopCap; ++pass) {
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& p : destroyQueue) {
            if (!p.object) continue;
            if (all || p.time <= time) due.push_back(p.object);
            else later.push_back(p);
        }
        destroyQueue = std::move(later);
        if (due.empty()) return;
        for (auto& ref : due)
            if (ref) DestroyNow(ref.get());
    }
    ++loopCapHits;
    Debug::LogWarning(fmt::format("destroy loop cap of {} passes hit in one frame", kSameFrameLoopCap));
}

void World::TeardownComponent(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabledCalled_) SetBehaviourEnabled(b, false);
        Scheduler::Get().StopTasksOf(b, nullptr);
        Scheduler::Get().CancelInvokes(b, nullptr);
        if (b->awoken_) CallSafely(b, "OnDestroy", [b] { b->OnDestroy(); });
        Scheduler::Get().StopTasksOf(b, nullptr);  // anything OnDestroy started
        Scheduler::Get().CancelInvokes(b, nullptr);
    }
}

void World::DestroyComponent(Component* c) {
    if (!IsAlive(c)) return;
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError(fmt::format("Destroying the Transform of \"{}\" is not allowed; destroy the object",
                                    c->name()),
                        c);
        return;
    }
    TeardownComponent(c);
    GameObject* go = c->gameObject();
    std::erase(go->components_, c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromLists(b);
    delete c;
}

void World::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) go->destroyRequested_ = true;
    // Callbacks first, pre-order, while the whole tree still exists.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
        for (auto& c : comps)
            if (c) TeardownComponent(c.get());
    }
    if (!IsAlive(root)) return;
    // Unlink the root, then free the tree children-first.
    if (Transform* parent = root->transform_->parent_) {
        std::erase(parent->children_, root->transform_);
        root->transform_->parent_ = nullptr;
    } else {
        RemoveRoot(root);
    }
    tree.clear();
    CollectTree(root, tree);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* go = *it;
        for (Component* c : go->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromLists(b);
            delete c;
        }
        go->components_.clear();
        go->transform_ = nullptr;
        objects.erase(go->GetInstanceID());  // deletes it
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
    std::vector<Ref<Behaviour>> all;
    for (GameObject* root : detail::AllRootObjects())
        for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false)) all.emplace_back(b);
    for (auto& b : all)
        if (b) fn(*b);
}

}  // namespace Engine
