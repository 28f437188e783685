/*
 * Recycles game objects through a first-in, first-out queue: a returned copy is deactivated,
 * parked and reset, and a later Instantiate repositions and reactivates the front one before it
 * creates anything new. Awake builds the two parents used by both paths; while those references
 * are empty, reparenting is skipped. Delayed returns end in the same DestoryImmediate path as
 * immediate ones.
 */
#include "framework/pool/simple_engine_object_pool.hpp"

#include <stdexcept>

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/game_object_pool.hpp"

using namespace Engine;

void SimpleEngineObjectPool::Awake() {
    GameObject* actives = GameObject::Create("__actives");
    actives->transform()->SetParent(transform(), false);
    GameObject* inactives = GameObject::Create("__inactives");
    inactives->transform()->SetParent(transform(), false);
    _defaultActiveParent = actives->transform();
    _defaultInactiveParent = inactives->transform();
    _isDisposed = false;
}

Object* SimpleEngineObjectPool::Instantiate(Object* original) {
    return Instantiate(original, Vector3(10000.0f, 10000.0f, 10000.0f), Quaternion::identity());
}

Object* SimpleEngineObjectPool::Instantiate(Object* original, Vector3 position, Quaternion rotation) {
    if (!original) return nullptr;
    auto* templateObject = dynamic_cast<GameObject*>(original);
    if (!templateObject) {
        Debug::LogWarning("Pool only supports creating GameObjects", original);
        return nullptr;
    }
    CallScope scope;
    GameObject* copy = nullptr;
    // Copies destroyed from outside while queued are skipped.
    while (!copy && !_queue.empty()) {
        copy = _queue.front().get();
        _queue.pop_front();
    }
    if (copy) {
        // Placed before SetActive, so a reused copy's OnEnable already sees the new position and
        // rotation.
        copy->transform()->set_position(position);
        copy->transform()->set_rotation(rotation);
    } else {
        copy = Engine::Instantiate(templateObject, position, rotation);
    }
    Ref<GameObject> alive = copy;
    copy->SetActive(true);
    if (!alive) return nullptr;  // its OnEnable may have destroyed it
    if (_defaultActiveParent) copy->transform()->SetParent(_defaultActiveParent.get(), true);
    return copy;
}

void SimpleEngineObjectPool::Destory(Object* obj, float t) {
    auto* go = dynamic_cast<GameObject*>(obj);
    // Null and non-GameObject arguments skip the delay, so DestoryImmediate ignores the null or
    // throws to the caller at once.
    if (t <= 0.0f || !go) {
        DestoryImmediate(obj, false);
        return;
    }
    StartCoroutine(ReturnLater(go, t));
}

IEnumerator SimpleEngineObjectPool::ReturnLater(Ref<GameObject> obj, float t) {
    co_await WaitForSeconds{t};
    if (obj) DestoryImmediate(obj.get(), false);
}

void SimpleEngineObjectPool::DestoryImmediate(Object* obj, bool /*allowDestoryingAssets*/) {
    if (!obj) return;
    CallScope scope;
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) throw std::invalid_argument("Pool only supports destorying GameObjects");
    // The size is tested before adding: with _maxObject 2, sizes 0 to 2 still queue, so a third
    // copy is kept and a fourth destroyed.
    if (_isDisposed || static_cast<int>(_queue.size()) > _maxObject) {
        Engine::DestroyImmediate(go);
        return;
    }
    Ref<GameObject> alive = go;
    _queue.emplace_back(go);
    go->SetActive(false);
    if (!alive) return;
    if (_defaultInactiveParent) go->transform()->SetParent(_defaultInactiveParent.get(), true);
    for (auto* poolable : go->GetComponentsInChildren<Framework::GameObjectPool::IPoolable>(true)) {
        poolable->PoolReset(nullptr);
        // A PoolReset may destroy the object, and with it the components still to be visited.
        if (!alive) return;
    }
}
