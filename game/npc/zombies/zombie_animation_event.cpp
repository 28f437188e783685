/*
 * Forwards animation callbacks to static events that other systems listen to, passing an attack on
 * only for objects under a zombie.
 */
#include "game/npc/zombies/zombie_animation_event.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "game/npc/zombies/zombie_kill.hpp"

namespace Person {

namespace {
[[maybe_unused]] const bool kRegistered = Engine::RegisterResetHook("Person.ZombieAnimationEvent", [] {
    ZombieAnimationEvent::AttackEvent.Clear();
    ZombieAnimationEvent::MoveEvent.Clear();
});
}  // namespace

void ZombieAnimationEvent::Attack() {
    if (!AttackEvent.HasListeners()) return;
    // The search starts at the object itself and climbs; the first match raises the event once,
    // and no match raises nothing.
    for (Engine::Transform* node = transform(); node; node = node->parent())
        if (node->GetComponent<ZombieKill>()) {
            AttackEvent.Invoke(transform());
            return;
        }
}

void ZombieAnimationEvent::Move() {
    if (MoveEvent.HasListeners()) MoveEvent.Invoke();
}

}  // namespace Person
