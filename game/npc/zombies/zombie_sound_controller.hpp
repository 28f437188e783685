#pragma once
// Person::ZombieSoundController: a zombie's spawn, hurt, attack and death sounds, each played once on
// `_auPlay`; a missing clip or source plays nothing. Spawn and attack sound only while the source is
// silent; the hurt sound is refused only when the source's own clip is the hurt clip (so two hurts in
// one frame both play); the death sound always plays.
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"

namespace Person {

class ZombieSoundController : public Engine::Behaviour {
public:
    void PlaySpawnSound();
    void PlayZombieHurtSound();
    void PlayAttackSound();
    void PlayZombieDieSound();

    static void Reflect(auto& t) {
        t.Field("_auPlay", &ZombieSoundController::_auPlay)
            .Field("_dieClip", &ZombieSoundController::_dieClip)
            .Field("_hurtClip", &ZombieSoundController::_hurtClip)
            .Field("_spawnClip", &ZombieSoundController::_spawnClip)
            .Field("_attackClip", &ZombieSoundController::_attackClip)
            .Method("PlaySpawnSound", &ZombieSoundController::PlaySpawnSound)
            .Method("PlayZombieHurtSound", &ZombieSoundController::PlayZombieHurtSound)
            .Method("PlayAttackSound", &ZombieSoundController::PlayAttackSound)
            .Method("PlayZombieDieSound", &ZombieSoundController::PlayZombieDieSound);
    }

private:
    void PlayOnce(Engine::AudioClip* clip);

    Engine::Ref<Engine::AudioSource> _auPlay;
    Engine::Ref<Engine::AudioClip> _dieClip, _hurtClip, _spawnClip, _attackClip;
};

}  // namespace Person
