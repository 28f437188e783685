/*
 * Spawn and Despawn pass their work to the manager from Instance(); without one, Spawn returns
 * null and Despawn does nothing. _free holds the copies ready for reuse under their template's id,
 * while _copies remembers each spawned copy, its template and whether it is pooled. Parts are
 * notified after activation on the way out and before deactivation on the way back.
 */
#include "framework/pool/pool_manager.hpp"

#include "engine/core/call_scope.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"

using namespace Engine;

namespace HVFramework::Core::Pool {

namespace {

void Notify(const Ref<GameObject>& go, bool spawned) {
    std::vector<IPoolNotified*> parts = go->GetComponentsInChildren<IPoolNotified>(true);
    for (IPoolNotified* part : parts) {
        // A notified part may destroy the whole copy, which would leave the remaining pointers
        // dangling.
        if (!go) return;
        if (spawned)
            part->OnSpawned();
        else
            part->OnDespawned();
    }
}

}  // namespace

GameObject* PoolManager::Spawn(GameObject* original, Vector3 position, Quaternion rotation) {
    if (!original) {
        Debug::LogError("PoolManager: cannot spawn an absent template");
        return nullptr;
    }
    PoolManager* manager = Instance();
    return manager ? manager->SpawnCopy(original, position, rotation) : nullptr;
}

void PoolManager::Despawn(GameObject* copy, float delay) {
    if (!copy) {
        Debug::LogWarning("PoolManager: cannot despawn an absent object");
        return;
    }
    if (PoolManager* manager = Instance()) manager->DespawnCopy(copy, delay);
}

int PoolManager::FreeCount(GameObject* original) {
    PoolManager* manager = Singleton<PoolManager>::Instance();
    if (!manager || !original) return 0;
    auto it = manager->_free.find(original->GetInstanceID());
    if (it == manager->_free.end()) return 0;
    int n = 0;
    // Copies destroyed while free keep their entry until SpawnCopy pops it, so only live ones are
    // counted.
    for (const auto& copy : it->second) n += copy ? 1 : 0;
    return n;
}

GameObject* PoolManager::SpawnCopy(GameObject* original, Vector3 position, Quaternion rotation) {
    CallScope scope;
    auto& free = _free[original->GetInstanceID()];
    Ref<GameObject> copy;
    while (!copy && !free.empty()) {
        copy = free.back();
        free.pop_back();
    }
    if (copy) {
        copy->transform()->set_position(position);
        copy->transform()->set_rotation(rotation);
    } else {
        copy = Engine::Instantiate(original, position, rotation);
    }
    // Templates are often kept inactive; a spawned copy is always active.
    if (copy) copy->SetActive(true);
    if (!copy) return nullptr;
    // Clears the pooled flag of a reused copy. Done before Notify, so that OnSpawned can already
    // despawn the copy.
    _copies[copy->GetInstanceID()] = {copy, original->GetInstanceID(), false};
    Notify(copy, true);
    return copy.get();
}

void PoolManager::DespawnCopy(GameObject* copy, float delay) {
    auto it = _copies.find(copy->GetInstanceID());
    // An object without a matching record is destroyed without waiting for the delay.
    if (it == _copies.end() || it->second.go.get() != copy) {
        Debug::LogWarning("PoolManager: " + copy->name() + " was not spawned by a pool; destroying it");
        Engine::Destroy(copy);
        return;
    }
    if (delay <= 0.0f)
        DespawnNow(copy);
    else
        StartCoroutine(DespawnLater(copy, delay));
}

IEnumerator PoolManager::DespawnLater(Ref<GameObject> copy, float delay) {
    co_await WaitForSeconds{delay};
    if (copy) DespawnNow(copy);
}

void PoolManager::DespawnNow(Ref<GameObject> copy) {
    CallScope scope;
    auto it = _copies.find(copy->GetInstanceID());
    // A second despawn while the copy is pooled ends here, so it can't enter _free twice. The flag
    // is set before Notify, which covers an OnDespawned that despawns again.
    if (it == _copies.end() || it->second.pooled) return;
    it->second.pooled = true;
    int original = it->second.original;
    Notify(copy, false);
    if (!copy) return;
    copy->SetActive(false);
    if (!copy) return;
    _free[original].push_back(copy);
}

}  // namespace HVFramework::Core::Pool
