#pragma once
// PlayerBulletHiter: the player's reaction to an enemy bullet (the bus's `PlayerHited`): the aim camera
// rolls by the shake force, either way, and a hit sound plays unless one is still playing.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/mission/bullet_hiter.hpp"
#include "game/mission/event_manager.hpp"
#include "game/player/camera_movement.hpp"

namespace Player {
class CameraMovement;
}

class PlayerBulletHiter : public BulletHiter {
public:
    void OnNotify(const EventManager::Event& evt);
    void OnPlayerHited();

    static void Reflect(auto& t) {
        t.Field("_player", &PlayerBulletHiter::_player)
            .Field("_audioSource", &PlayerBulletHiter::_audioSource)
            .Field("_shakeFoce", &PlayerBulletHiter::_shakeFoce)
            .Field("_hitSound", &PlayerBulletHiter::_hitSound);
    }

    // The player's body keeps its reaction whatever the surface assets say.
    void Awake() override {}
    void Start() override;
    void OnDestroy() override { _busConnection = {}; }

private:
    Engine::Ref<Player::CameraMovement> _player;
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _shakeFoce = 5.0f;
    std::vector<Framework::AudioClipInfo> _hitSound;
    Engine::Connection _busConnection;
};
