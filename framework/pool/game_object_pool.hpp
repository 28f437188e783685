#pragma once
// Framework::GameObjectPool: a plain pool with one stack of inactive copies per template (last returned,
// first reused), preparation in advance, deferred returns counted down in game time by the owner's
// per-frame Process(), start messages for reused copies, and optionally collider switching spread over
// calls (at most two colliders per queue per call). After Dispose() it only forwards destruction to the
// engine.
//
// A copy without colliders whose deferred return falls due while collider queues are on is returned at
// once: queued for deactivation it would have nothing to switch and would stay out forever.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/pool/i_engine_object_manager.hpp"

namespace Framework {

class GameObjectPool;

// An authored preparation line: how many copies of a template to make in advance.
struct PoolPrepareEntry {
    Engine::Ref<Engine::GameObject> _prefab;
    int _count = 0;
    Engine::GameObject* Prefab() const { return _prefab.get(); }
    int Count() const { return _count; }

    static void Reflect(auto& t) { t.Field("prefab", &PoolPrepareEntry::_prefab).Field("count", &PoolPrepareEntry::_count); }
};

class GameObjectPool : public HVFramework::Core::IEngineObjectManager {
public:
    // Components on pooled objects that want to know their pool and be put back into a fresh state.
    class IPoolable {
    public:
        virtual ~IPoolable() = default;
        virtual void set_pool(GameObjectPool* pool) = 0;
        // `original` is the matching part of the template, or absent.
        virtual void PoolReset(Engine::GameObject* original) = 0;
    };

    struct ColliderQueueEntry {
        Engine::Ref<Engine::GameObject> Go;
        std::vector<Engine::Ref<Engine::Collider>> Colliders;
        std::size_t next = 0;
    };

    explicit GameObjectPool(Engine::GameObject* defaultParent = nullptr, bool useColliderQueue = false);
    ~GameObjectPool() override = default;

    void PreparePool(const std::vector<PoolPrepareEntry>& entries);
    void PreparePool(Engine::GameObject* original, int amount);

    Engine::Object* Instantiate(Engine::Object* original) override;
    Engine::Object* Instantiate(Engine::Object* original, Engine::Vector3 position, Engine::Quaternion rotation) override;
    void Destory(Engine::Object* obj, float t) override;
    void DestoryImmediate(Engine::Object* obj, bool allowDestoryingAssets) override;

    void Process();
    bool Contains(Engine::Object* original) const;
    void Clear();
    void Dispose();
    void DebugDumpLog() const;

    int pooledCount(Engine::GameObject* original) const;
    int instanceCount() const { return static_cast<int>(_Instances.size()); }
    bool isDisposed() const { return _isDisposed; }

private:
    using Key = int;  // instance ids: unique in a run, unlike addresses
    using PartAction = std::function<void(Engine::GameObject* go, const std::vector<IPoolable*>& poolables,
                                          Engine::GameObject* original)>;

    void ThrowIfDisposed() const;
    static Engine::GameObject* TemplateOf(Engine::Object* original);
    Engine::GameObject* CreateCopy(Engine::GameObject* original, const Engine::Vector3* position,
                                   const Engine::Quaternion* rotation);
    void Deactivate(Engine::GameObject* copy, Engine::GameObject* original);
    void Activate(Engine::GameObject* copy, Engine::GameObject* original);
    static void RecursePoolables(Engine::GameObject* go, Engine::GameObject* original, const PartAction& action);
    static ColliderQueueEntry EntryOf(Engine::GameObject* go);
    // Switches up to two colliders from the queue's front; answers objects whose colliders are done.
    static std::vector<Engine::Ref<Engine::GameObject>> Serve(std::deque<ColliderQueueEntry>& queue, bool enable);

    struct Stack {
        Engine::Ref<Engine::GameObject> original;
        std::vector<Engine::Ref<Engine::GameObject>> copies;
    };
    struct Instance {
        Engine::Ref<Engine::GameObject> copy;
        Engine::Ref<Engine::GameObject> original;
    };

    std::map<Key, Stack> _pool;
    std::map<Key, Instance> _Instances;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, float>> _objectsToDestory;
    std::deque<Engine::Ref<Engine::GameObject>> _objectsToRestart;
    std::set<Key> _newObjects;
    bool _isDisposed = false;
    Engine::Ref<Engine::GameObject> _defaultParent;
    bool _useCollidersQueues = false;
    std::deque<ColliderQueueEntry> _activationQueue;
    std::deque<ColliderQueueEntry> _deactivationQueue;
};

}  // namespace Framework
