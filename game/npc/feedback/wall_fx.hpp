#pragma once
// WallFX: grows a blood decal on a wall: every frame its projector's orthographic size moves toward
// `_targetOrthoSize` by the fraction `_speed` x frame time (at most all the way).
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"

class WallFX : public Engine::Behaviour {
public:
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_projector", &WallFX::_projector)
            .Field("_targetOrthoSize", &WallFX::_targetOrthoSize)
            .Field("_speed", &WallFX::_speed);
    }

private:
    Engine::Ref<Engine::Projector> _projector;
    float _targetOrthoSize = 2.5f;  // metres
    float _speed = 0.5f;            // fraction per second
};
