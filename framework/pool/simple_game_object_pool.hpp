#pragma once
// Framework::SimpleGameObjectPool: bounds how many effect objects stay alive. Objects added are kept in
// arrival order; beyond the maximum the oldest are destroyed (at the end of the frame). A negative
// maximum turns the pool off: added objects are neither kept nor destroyed. It never hands objects out.
#include <deque>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"

namespace Framework {

class SimpleGameObjectPool : public Engine::Behaviour {
public:
    int MaxObjects() const { return _maxObjects; }
    void set_MaxObjects(int maxObjects) {
        _maxObjects = maxObjects;
        ClearOldObjects();
    }
    SimpleGameObjectPool* WithMaxObjects(int maxObjects) {
        set_MaxObjects(maxObjects);
        return this;
    }
    void AddObject(Engine::GameObject* go);
    int count() const { return static_cast<int>(_queue.size()); }

private:
    void ClearOldObjects();

    std::deque<Engine::Ref<Engine::GameObject>> _queue;
    int _maxObjects = 0;
};

}  // namespace Framework
