#pragma once
// The pooling service for short-lived effect copies: spawn a copy of a template at a position and
// rotation (a free returned copy of that template when there is one, else a new one; a template's pool
// comes into being at its first spawn), despawn it now or after a delay of game time (deactivated and
// kept for the next spawn), and notices to the copy's pooling components on each spawn and despawn.
//
// Spawning an absent template is an error line and answers nothing; despawning an absent copy is a
// warning; a copy no pool spawned is destroyed, with a warning. Despawning a copy already pooled does
// nothing, so it is never handed out twice.
#include <map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"

namespace HVFramework::Core::Pool {

// Components that take part in pooling: told when their copy is spawned and despawned.
class IPoolNotified {
public:
    virtual ~IPoolNotified() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

class PoolManager : public AutoCreateManager<PoolManager> {
public:
    static Engine::GameObject* Spawn(Engine::GameObject* original, Engine::Vector3 position, Engine::Quaternion rotation);
    static void Despawn(Engine::GameObject* copy, float delay = 0.0f);
    // Free copies of the template waiting for a spawn.
    static int FreeCount(Engine::GameObject* original);

private:
    Engine::GameObject* SpawnCopy(Engine::GameObject* original, Engine::Vector3 position, Engine::Quaternion rotation);
    void DespawnCopy(Engine::GameObject* copy, float delay);
    void DespawnNow(Engine::Ref<Engine::GameObject> copy);
    Engine::IEnumerator DespawnLater(Engine::Ref<Engine::GameObject> copy, float delay);

    struct Copy {
        Engine::Ref<Engine::GameObject> go;
        int original = 0;
        bool pooled = false;
    };
    std::map<int, std::vector<Engine::Ref<Engine::GameObject>>> _free;  // template id -> free copies
    std::map<int, Copy> _copies;                                         // copy id -> its record
};

}  // namespace HVFramework::Core::Pool
