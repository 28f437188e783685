/*
 * Queues added objects and destroys from the front whatever exceeds the limit.
 */
#include "framework/pool/simple_game_object_pool.hpp"

namespace Framework {

void SimpleGameObjectPool::AddObject(Engine::GameObject* go) {
    if (_maxObjects < 0) return;
    _queue.emplace_back(go);
    ClearOldObjects();
}

void SimpleGameObjectPool::ClearOldObjects() {
    if (_maxObjects < 0) return;
    while (static_cast<int>(_queue.size()) > _maxObjects) {
        Engine::Ref<Engine::GameObject> oldest = _queue.front();
        _queue.pop_front();
        // An object destroyed elsewhere keeps its place in the count until popped here.
        if (oldest) Engine::Destroy(oldest.get());
    }
}

}  // namespace Framework
