#pragma once
// SkullCOinTest ("SkullCOinTest"): a developer component that makes a kill-bar coin every 2 seconds of
// game time, without end, the first 2 seconds after its start: a copy of its authored template under
// itself at scale 1, whose coin flies to the authored target.
//
// Authored: "_coinTemplate" (an object template carrying SkullCoin), "_target" (a transform).
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

class SkullCOinTest final : public Engine::Behaviour {
public:
    static constexpr float kInterval = 2.0f;  // seconds, scaled time

    static void Reflect(auto& t) { t.Field("_coinTemplate", &SkullCOinTest::_coinTemplate).Field("_target", &SkullCOinTest::_target); }

    void Start() override;

    Engine::Ref<Engine::GameObject> _coinTemplate;
    Engine::Ref<Engine::Transform> _target;

private:
    Engine::IEnumerator MakeCoins();
};
