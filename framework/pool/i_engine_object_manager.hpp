#pragma once
// The create-and-return calls common to the scene-object pools, shaped like the engine's own Instantiate
// and Destroy, so code that makes short-lived objects can take either a pool or the engine.
#include "engine/core/object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace HVFramework::Core {

class IEngineObjectManager {
public:
    virtual ~IEngineObjectManager() = default;
    virtual Engine::Object* Instantiate(Engine::Object* original) = 0;
    virtual Engine::Object* Instantiate(Engine::Object* original, Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    // Returns `obj` after `t` seconds of game time.
    virtual void Destory(Engine::Object* obj, float t) = 0;
    // Returns `obj` now.
    virtual void DestoryImmediate(Engine::Object* obj, bool allowDestoryingAssets) = 0;
};

}  // namespace HVFramework::Core
