#pragma once
// Small helpers the display's widgets share: switching an authored object that may be absent, and
// replaying an object's tweens from their start.
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/util/utils_scene.hpp"

namespace Kestrova::UI::Game::HudObjects {

inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    HVFramework::Util::Utils::SetActiveFast(object.get(), active);
}

inline bool ActiveSelf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// Every tween on the object itself goes back to its start and plays forward.
inline void RestartTweens(Engine::GameObject* object) {
    if (!object) return;
    for (Engine::Tween* tween : object->GetComponents<Engine::Tween>()) tween->Restart();
}

}  // namespace Kestrova::UI::Game::HudObjects
