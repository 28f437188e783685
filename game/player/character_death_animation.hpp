#pragma once
// Player::CharacterDeathAnimation: the player's death when an enemy kills them (the bus's `Killed`):
// the weapon animator's "die", the camera effects on, a death sound, then the aim camera rolls along
// `_cameraDeathZCure` while the weapon's "Die" state plays. It runs once per mission.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/event_manager.hpp"
#include "game/player/character_shooter.hpp"

namespace Player {

class CharacterShooter;

class CharacterDeathAnimation : public Engine::Behaviour {
public:
    void HandleNotifyEvent(const EventManager::Event& evt);
    bool Died() const { return _died; }

    static void Reflect(auto& t) {
        t.Field("_player", &CharacterDeathAnimation::_player)
            .Field("_cameraDeathZCure", &CharacterDeathAnimation::_cameraDeathZCure)
            .Field("_cameraEffect", &CharacterDeathAnimation::_cameraEffect)
            .Field("_deathSound", &CharacterDeathAnimation::_deathSound)
            .Field("_audioSource", &CharacterDeathAnimation::_audioSource);
    }

    void Start() override;
    void OnDestroy() override { _busConnection = {}; }

private:
    Engine::IEnumerator DoCharacterDeath();

    Engine::Ref<Player::CharacterShooter> _player;
    Engine::AnimationCurve _cameraDeathZCure;
    std::vector<Engine::Ref<Engine::Behaviour>> _cameraEffect;
    std::vector<Framework::AudioClipInfo> _deathSound;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _died = false;
    Engine::Connection _busConnection;
};

}  // namespace Player
