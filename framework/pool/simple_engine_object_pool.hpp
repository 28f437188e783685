#pragma once
// SimpleEngineObjectPool: a component that keeps returned copies inactive under its child "__inactives"
// and hands the oldest out again under "__actives". It keeps up to the maximum plus one copies; beyond
// that a returned copy is destroyed. Returned copies have PoolReset called (without a template part) on
// every poolable component of their hierarchy. A delayed return waits in game time on a task of the pool,
// so it never happens once the pool is gone.
#include <deque>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/pool/i_engine_object_manager.hpp"

class SimpleEngineObjectPool : public Engine::Behaviour, public HVFramework::Core::IEngineObjectManager {
public:
    SimpleEngineObjectPool* WithMaxObjects(int maxCount) {
        _maxObject = maxCount;
        return this;
    }
    int queuedCount() const { return static_cast<int>(_queue.size()); }
    Engine::Transform* activeParent() const { return _defaultActiveParent.get(); }
    Engine::Transform* inactiveParent() const { return _defaultInactiveParent.get(); }

    Engine::Object* Instantiate(Engine::Object* original) override;
    Engine::Object* Instantiate(Engine::Object* original, Engine::Vector3 position, Engine::Quaternion rotation) override;
    void Destory(Engine::Object* obj, float t) override;
    void DestoryImmediate(Engine::Object* obj, bool allowDestoryingAssets) override;

    void Awake() override;
    void OnDestroy() override { _isDisposed = true; }

private:
    Engine::IEnumerator ReturnLater(Engine::Ref<Engine::GameObject> obj, float t);

    std::deque<Engine::Ref<Engine::GameObject>> _queue;
    bool _isDisposed = false;
    Engine::Ref<Engine::Transform> _defaultInactiveParent;
    Engine::Ref<Engine::Transform> _defaultActiveParent;
    int _maxObject = 0;
};
