/*
 * Routes a zombie's four sounds through PlayOnce, the one place that checks both source and clip,
 * so the callers check the source only where they first ask for its state.
 */
#include "game/npc/zombies/zombie_sound_controller.hpp"

namespace Person {

void ZombieSoundController::PlayOnce(Engine::AudioClip* clip) {
    if (_auPlay && clip) _auPlay->PlayOneShot(clip);
}

void ZombieSoundController::PlaySpawnSound() {
    if (_auPlay && !_auPlay->isPlaying()) PlayOnce(_spawnClip.get());
}

void ZombieSoundController::PlayZombieHurtSound() {
    if (_auPlay && _auPlay->clip() != _hurtClip.get()) PlayOnce(_hurtClip.get());
}

void ZombieSoundController::PlayAttackSound() {
    if (_auPlay && !_auPlay->isPlaying()) PlayOnce(_attackClip.get());
}

void ZombieSoundController::PlayZombieDieSound() { PlayOnce(_dieClip.get()); }

}  // namespace Person
