#pragma once
// NPCarLightControls: a car's head lights on or off, and flashing police lights: the two children of
// `_topLights` alternate, the first toggle after `_policeLightsTime` seconds and then one every
// `_policeLightsSpeed` seconds. The head lights are the "Lights" child of the car's model (its first
// child), else of the object carrying the car's wheels, else the authored `carLight`.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

class NPCarLightControls final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _topLights;
    float _policeLightsTime = 0.5f;
    float _policeLightsSpeed = 1.0f;
    bool _needLight = true;
    Engine::Ref<Engine::GameObject> carLight;

    static void Reflect(auto& t) {
        t.Field("_topLights", &NPCarLightControls::_topLights)
            .Field("_policeLightsTime", &NPCarLightControls::_policeLightsTime)
            .Field("_policeLightsSpeed", &NPCarLightControls::_policeLightsSpeed)
            .Field("_needLight", &NPCarLightControls::_needLight)
            .Field("carLight", &NPCarLightControls::carLight)
            .Method("PlayPoliceLights", &NPCarLightControls::PlayPoliceLights);
    }

    void Start() override;
    void PlayPoliceLights();

private:
    int _index = 0;
};
